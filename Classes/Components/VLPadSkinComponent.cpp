/*
 * Draws a pad cell's colour and plays the matching transitions. `setupColor` selects the
 * controller page and remembers the colour's pressed and released transition names, which
 * `animatePressed` and `animateReleased` then play. It must therefore run before a press for that
 * press to show.
 */
#include "Components/VLPadSkinComponent.h"

#include "Components/VLPadComponent.h"
#include "Misc/VLDebug.h"
#include "ui/Controller.h"
#include "ui/Transition.h"

namespace {

using Params = VLPadSkinComponentParams;

// The rows point to fields of the params and not to names, so one constant table serves skins with
// different names.
struct ColorTransitions {
    VLPad::Color color;
    std::string Params::*pressed;
    std::string Params::*released;
};

constexpr ColorTransitions Transitions[] = {
    {VLPad::Color::Blue, &Params::blueLoopInTransition, &Params::blueLoopOutTransition},
    {VLPad::Color::Green, &Params::greenInTransition, &Params::greenOutTransition},
    {VLPad::Color::Pink, &Params::pinkInTransition, &Params::pinkOutTransition},
    {VLPad::Color::Orange, &Params::orangeInTransition, &Params::orangeOutTransition},
    {VLPad::Color::Purple, &Params::purpleInTransition, &Params::purpleOutTransition},
};

} // namespace

// Null is replaced by default params, so the other methods use `params_` unchecked.
VLPadSkinComponent::VLPadSkinComponent(std::unique_ptr<VLPadSkinComponentParams> params)
    : params_(params ? std::move(params) : std::make_unique<VLPadSkinComponentParams>()) {}

VLPadSkinComponent* VLPadSkinComponent::create() {
    return engine::create<VLPadSkinComponent>();
}

std::string VLPadSkinComponent::getColorPage(VLPad::Color color) {
    // The order must match the numeric values of `VLPad::Color`, which serve as indices. A value
    // of 6 or more gives the empty string, and a negative one becomes a huge index and does too.
    static constexpr const char* Pages[] = {"empty", "blue", "green", "pink", "orange", "purple"};
    const auto index = static_cast<size_t>(color);
    return index < std::size(Pages) ? Pages[index] : "";
}

void VLPadSkinComponent::onConstruct() {
    ui::Button::onConstruct();
    colorsController_ = getController(params_->colorsControllerName);
}

void VLPadSkinComponent::setupColor(VLPad::Color color) {
    if (colorsController_)
        colorsController_->setSelectedPage(getColorPage(color));

    // None has no row in the table, so the names of the previous colour must be cleared here or an
    // empty cell would still animate.
    if (color == VLPad::Color::None) {
        pressedTransition_.clear();
        releasedTransition_.clear();
    }
    for (const auto& row : Transitions) {
        if (row.color == color) {
            // With the default names, Green gives "animGreenIn" and "animGreenOut".
            pressedTransition_ = (*params_).*row.pressed;
            releasedTransition_ = (*params_).*row.released;
        }
    }
}

void VLPadSkinComponent::animatePressed() {
    // Set even when the colour has no transition, because `turnOffAnimations` relies on it to tell
    // a held pad from a dark one.
    held_ = true;
    trySetTransition(pressedTransition_, true);
}

void VLPadSkinComponent::animateReleased() {
    held_ = false;
    trySetTransition(releasedTransition_, true);
}

void VLPadSkinComponent::turnOffLoopAnimation() {
    // The lit loop is stopped before the closing transition plays. That one's default name is
    // empty, in which case the second call does nothing.
    trySetTransition(params_->blueLoopInTransition, false);
    trySetTransition(params_->blueLoopOutTransition, true);
}

void VLPadSkinComponent::turnOffAnimations() {
    // The released transition starts from a lit pad, and would make a dark one flash.
    if (held_)
        animateReleased();
}

void VLPadSkinComponent::trySetTransition(const std::string& name, bool play) {
    if (name.empty())
        return;

    ui::Transition* transition = getTransition(name);
    if (!transition) {
        VLDebug::warn(VL_TAG, "Unable to find transition '" + name + "' for this skin! (skin: " + getName() +
                                  ", transitionId: " + params_->blueLoopInTransition + ")");
    } else if (play) {
        transition->play();
    } else {
        transition->stop();
    }
}

VLPadComponent* VLPadSkinComponent::findPad() const {
    // Gives null both for a skin without a parent and for a parent of another type.
    return dynamic_cast<VLPadComponent*>(getParent());
}
