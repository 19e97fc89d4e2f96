#pragma once

#include "engine/Node.h"
#include "ui/Object.h"

namespace ui {

/// The engine node that draws one object.
class ObjectNode : public engine::Node {
public:
    explicit ObjectNode(Object& object) : object_(&object) {}

    /// Somebody may hold the node for longer than its object lives.
    void forgetObject() { object_ = nullptr; }

protected:
    void draw(engine::Canvas& canvas) override {
        if (object_)
            object_->draw(canvas);
    }

private:
    Object* object_;
};

} // namespace ui
