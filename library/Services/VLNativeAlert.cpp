/*
 * Runs the platform's setup on the first initialize only, and fills in the default button text.
 */
#include "Services/VLNativeAlert.h"

bool VLNativeAlert::initialize() {
    if (!initialized_) {
        setup();
        initialized_ = true;
    }
    return true;
}

void VLNativeAlert::show(const std::string& title, const std::string& message, std::function<void()> callback) {
    show(title, message, "Dismiss", std::move(callback));
}
