/*
 * Edits one pad through working copies of its group, volume, pitch and colour. setPadComponent
 * loads the copies from the cell's pad. A stepper or colour click changes them, then
 * savePadChanges writes them to the pad and runs the handlers, and updateComponent shows them.
 * Pitch is edited in semitones, but the pad stores it as a ratio.
 */
#include "Components/Editor/VLPadEditorComponent.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Audio/VLWaveformRange.h"
#include "Components/Editor/VLKitEditorPadComponent.h"
#include "ui/Button.h"
#include "ui/List.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float SemitonesPerOctave = 12;

/// Keeps rounding errors from adding up over many steps, and from showing as "-0.0".
float toTenths(float value) {
    // 0.30000001 becomes 3 and then 0.3. Going through an integer also drops the sign of zero:
    // -0.04 becomes 0 and then 0.0.
    return static_cast<float>(std::lround(value * 10)) / 10;
}

} // namespace

void VLPadEditorComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    linkStepper("n84", "n86", group_, 1, 1, 6);
    linkStepper("n71", "n72", volume_, 0.1f, 0.1f, 2.0f);
    linkStepper("n78", "n80", semitones_, 1.0f, -SemitonesPerOctave, SemitonesPerOctave);

    colorList_ = findChild<ui::List>("n54");
    editor::onColorChosen(colorList_, params<VLPadEditorComponentParams>().colors,
                          [this](VLPad::Color color) { chooseColor(color); });
    cloneToggle_ = findChild<ui::Button>("n66");
    VLFairyUtils::addDownEffect(cloneToggle_, editor::PressedScale);
}

template <typename Value>
void VLPadEditorComponent::linkStepper(const char* minusName, const char* plusName, Value& value, Value step,
                                       Value least, Value most) {
    // The member is captured by reference and the limits by value, so both buttons step the same
    // member. At a volume of 2.0, plus gives 2.1, which is clamped back to 2.0; the save and its
    // handler run all the same.
    const auto stepBy = [this, &value, least, most](Value change) {
        value = std::clamp(static_cast<Value>(toTenths(static_cast<float>(value + change))), least, most);
        savePadChanges();
        updateComponent();
    };
    bindClick(minusName, [stepBy, step] { stepBy(-step); });
    bindClick(plusName, [stepBy, step] { stepBy(step); });
}

VLKitEditorPad* VLPadEditorComponent::getPad() const {
    return cell_ ? cell_->getPad() : nullptr;
}

void VLPadEditorComponent::setPadComponent(VLKitEditorPadComponent* cell) {
    cell_ = cell;
    const VLKitEditorPad* pad = getPad();
    group_ = pad->group;
    volume_ = pad->volume;
    // A ratio of 2 gives 12 semitones and 0.5 gives -12. A ratio of 1.5 gives 7.02, which is
    // rounded to 7.0, and the next save writes the ratio of the rounded value.
    semitones_ = toTenths(SemitonesPerOctave * std::log2(pad->pitch));
    color_ = pad->getColor();
    updateComponent();
}

std::string VLPadEditorComponent::formatValue(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void VLPadEditorComponent::updateComponent() {
    setChildText("n85", std::to_string(group_));
    setChildText("n74", formatValue(volume_));
    setChildText("n79", formatValue(semitones_));
    updateColors();

    const VLKitEditorPad* pad = getPad();
    if (!pad)
        return;
    cell_->updateColor();
    // The range carries a colour of its own, which has to follow the pad's.
    if (VLWaveformRange* range = pad->getRange())
        range->setColor(VLPad::getColor4F(pad->getColor()));
}

void VLPadEditorComponent::updateColors() {
    const auto& colors = params<VLPadEditorComponentParams>().colors;
    for (int index = 0; index < std::ssize(colors); ++index) {
        if (auto* item = dynamic_cast<ui::Button*>(colorList_->getRow(index)))
            item->setSelected(colors[index] == color_);
    }
}

void VLPadEditorComponent::chooseColor(VLPad::Color color) {
    color_ = color;
    // A new colour overrides a group that was set with the stepper; the stepper can change it
    // again afterwards.
    group_ = static_cast<int>(color);
    savePadChanges();
    updateComponent();
    VLAnalyticsEvent("kit_creation_pad_change_color").send();
}

void VLPadEditorComponent::savePadChanges() {
    VLKitEditorPad* pad = getPad();
    if (!pad)
        return;
    const float ratio = std::exp2(semitones_ / SemitonesPerOctave);
    // The exchange stores the new value before the comparison, so the handler runs just on a real
    // change and already finds the new pitch in the pad.
    if (std::exchange(pad->pitch, ratio) != ratio && onPitchChanged_)
        onPitchChanged_(pad);
    if (std::exchange(pad->volume, volume_) != volume_ && onVolumeChanged_)
        onVolumeChanged_(pad);
    if (std::exchange(pad->group, group_) != group_)
        VLAnalyticsEvent("kit_creation_pad_change_group").send();

    // Set before updateColor, which reads the colour from the pad, and before the last handler,
    // which thus sees the finished edit.
    pad->setColor(color_);
    pad->setBehaviour(editor::behaviourOf(color_));
    cell_->updateColor();
    if (onPadChanged_)
        onPadChanged_(pad);
}

bool VLPadEditorComponent::isCloning() const {
    return cloneToggle_->isSelected();
}

void VLPadEditorComponent::setIsCloning(bool cloning) {
    cloneToggle_->setSelected(cloning);
}
