#pragma once

#include "Components/VLPadSkinComponent.h"
#include "Models/VLPad.h"
#include "engine/Ref.h"
#include "ui/Component.h"

#include <vector>

/// One cell of the pad grid: holds a pad of the open kit and shows it through an exchangeable skin.
class VLPadComponent : public ui::Component {
public:
    virtual void pressed();
    virtual void released();
    /// Enables the cell exactly when it has a pad.
    virtual void updateColor();

    /// Null when the kit has no pad at this cell.
    virtual VLPad* getPad() const { return pad_.get(); }
    virtual void setPad(VLPad* pad);
    virtual VLPadSkinComponent* getSkin() const { return skin_.get(); }
    /// Replaces the skin, which lies under the cell's other children.
    virtual void setSkin(VLPadSkinComponent* skin);

    virtual bool getIsLoop() const;
    virtual bool getIsHold() const;
    virtual void adjustSkinSize();

    /// A disabled cell looks empty, and the pads controller ignores presses on it. Unlike the flag of
    /// `ui::Object` that these hide, this one neither dims the cell nor keeps touches from it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void stopLoopAnimation();
    void stopAnimations();

protected:
    void onSizeChanged() override;

private:
    engine::RefPtr<VLPad> pad_;
    engine::RefPtr<VLPadSkinComponent> skin_;
    bool enabled_ = false;
};

/// Pad cells in grid order.
using VLPadCells = std::vector<engine::RefPtr<VLPadComponent>>;
