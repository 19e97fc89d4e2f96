/*
 * Shows the state of a grid cell by choosing pages of its controllers, and copies its pad.
 * Selection, cropping and availability are kept nowhere but in those pages, which is why
 * isUnvailable reads its page back. showPage skips a controller that the cell lacks.
 */
#include "Components/Editor/VLKitEditorPadComponent.h"

#include "Audio/VLWaveformRange.h"
#include "Components/Editor/EditorCommon.h"
#include "Fairy/VLFairyUtils.h"
#include "ui/Controller.h"

namespace {

/// The page of "btnController" for each colour's value.
constexpr std::array ColorPages{0, 1, 3, 4, 2};

} // namespace

void VLKitEditorPadComponent::onConstruct() {
    VLPadComponent::onConstruct();
    updateColor();
    VLFairyUtils::addDownEffect(this, editor::PressedScale);
}

VLKitEditorPad* VLKitEditorPadComponent::getPad() const {
    return dynamic_cast<VLKitEditorPad*>(VLPadComponent::getPad());
}

VLKitEditorPad* VLKitEditorPadComponent::clonePad() const {
    const VLKitEditorPad* source = getPad();
    auto* clone = engine::create<VLKitEditorPad>();
    clone->init(source);
    clone->setNote(number_);
    clone->volume = source->volume;
    clone->pitch = source->pitch;
    // The clone needs a range object of its own, since the pad editor recolours a pad's range in
    // place and would recolour both pads' cuts.
    if (const VLWaveformRange* range = source->getRange()) {
        clone->setRange(VLWaveformRange::create());
        clone->getRange()->setup(range->getStartInSamples(), range->getEndInSamples());
    }
    return clone;
}

void VLKitEditorPadComponent::updateColor() {
    const VLPad* pad = getPad();
    // Tells an empty cell from a pad whose colour has no page.
    showPage("filled", pad ? "on" : "off");
    // An empty cell takes the page of None. The value is an index into ColorPages: 4 gives page 2,
    // and a value beyond the table leaves the page as it was.
    const auto color = static_cast<std::size_t>(pad ? pad->getColor() : VLPad::Color::None);
    if (color < ColorPages.size())
        VLFairyUtils::setControllerIndex(this, "btnController", ColorPages[color]);
}

void VLKitEditorPadComponent::setSelected(bool selected) {
    showPage("button", selected ? "down" : "up");
}

void VLKitEditorPadComponent::setMulticropping(bool cropping) {
    showPage("multicropColor", cropping ? "on" : "off");
}

void VLKitEditorPadComponent::setUnvailable(bool unavailable) {
    showPage("unvailable", unavailable ? "on" : "off");
}

bool VLKitEditorPadComponent::isUnvailable() const {
    // A cell without this controller counts as available.
    const ui::Controller* controller = getController("unvailable");
    return controller && controller->getSelectedPage() == "on";
}

void VLKitEditorPadComponent::showPage(const std::string& controllerName, const std::string& page) {
    if (ui::Controller* controller = getController(controllerName))
        controller->setSelectedPage(page);
}
