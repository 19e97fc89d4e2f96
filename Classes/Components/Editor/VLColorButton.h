#pragma once

#include "ui/Button.h"

/// One choice of a kit's colour.
class VLColorButton : public ui::Button {
public:
    /// The colour on offer. It hides `ui::Object`'s, which is a tint.
    engine::Color3 getColor() const { return swatch_->getColor().rgb(); }

protected:
    void onConstruct() override;

private:
    ui::Object* swatch_ = nullptr;
};
