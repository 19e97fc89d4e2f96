/*
 * Keeps one flag and mirrors it to a controller page; construction and clicks both go through
 * `setOn`.
 */
#include "UI/VLToggle.h"

void VLToggle::onConstruct() {
    VLFairyComponent::onConstruct();
    setOn(params<VLToggleParams>().initialState);
    addClickListener([this](ui::EventContext&) { setOn(!on_); });
}

void VLToggle::setOn(bool on) {
    on_ = on;
    setControllerIndex(params<VLToggleParams>().controllerName, on ? 1 : 0);
}
