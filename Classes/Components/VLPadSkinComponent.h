#pragma once

#include "Models/VLPad.h"
#include "ui/Button.h"

#include <memory>
#include <string>

class VLPadComponent;

/// The names that a skin's package item gives its colour controller and its transitions.
struct VLPadSkinComponentParams {
    std::string colorsControllerName = "colors";
    std::string greenInTransition = "animGreenIn";
    std::string greenOutTransition = "animGreenOut";
    std::string pinkInTransition = "animPinkIn";
    std::string pinkOutTransition = "animPinkOut";
    std::string orangeInTransition = "animOrangeIn";
    std::string orangeOutTransition = "animOrangeOut";
    std::string blueLoopInTransition = "animBlueLoopIn";
    std::string blueLoopOutTransition;
    std::string purpleInTransition = "animPurpleIn";
    std::string purpleOutTransition = "animPurpleOut";
};

/// The look of a pad cell: shows the pad's colour, and plays that colour's transitions on press and release.
class VLPadSkinComponent : public ui::Button {
public:
    /// Without `params` the skin uses the default names.
    explicit VLPadSkinComponent(std::unique_ptr<VLPadSkinComponentParams> params = nullptr);
    static VLPadSkinComponent* create();
    /// The page that shows `color` on a colours controller; empty for a value that is no colour.
    static std::string getColorPage(VLPad::Color color);

    virtual void setupColor(VLPad::Color color);
    virtual void animatePressed();
    virtual void animateReleased();
    virtual void turnOffLoopAnimation();
    virtual void turnOffAnimations();

    /// The cell that holds this skin, or null.
    VLPadComponent* findPad() const;

protected:
    void onConstruct() override;
    /// Plays or stops a transition. An empty name means none; one that the skin lacks is logged and otherwise ignored.
    void trySetTransition(const std::string& name, bool play);
    ui::Controller* getColorsController() const { return colorsController_; }

private:
    std::unique_ptr<VLPadSkinComponentParams> params_;
    ui::Controller* colorsController_ = nullptr;
    std::string pressedTransition_;
    std::string releasedTransition_;
    bool held_ = false;
};
