#pragma once

#include "engine/DrawNode.h"

/// A developer's aid: tints and outlines its parent's whole area, and follows its size.
class VLDebugNode : public engine::DrawNode {
public:
    static VLDebugNode* create() { return engine::create<VLDebugNode>(); }

    bool init() override;
    void update(float dt) override;
    void setColors(engine::Color4F fill, engine::Color4F border);

private:
    engine::Color4F borderColor_{1, 0, 0, 0.7f};
    engine::Color4F fillColor_{1, 0, 0, 0.43f};
};
