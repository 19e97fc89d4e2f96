/*
 * Finds the seeker and the drawing area among its children, and places the seeker by a fraction.
 */
#include "UI/VLWaveformView.h"

#include "Fairy/VLFairyUtils.h"
#include "ui/Slider.h"

void VLWaveformView::onConstruct() {
    Component::onConstruct();
    seeker_ = VLFairyUtils::findChild<ui::Slider>(this, "seeker");
    area_ = VLFairyUtils::findChild<ui::Component>(this, "n40");
}

void VLWaveformView::setPosition(float fraction) {
    // Scaled to the slider's own maximum: 0.25 of 100 sets 25.
    seeker_->setValue(seeker_->getMax() * fraction);
}

void VLWaveformView::setSeekerVisible(bool visible) {
    seeker_->setVisible(visible);
}
