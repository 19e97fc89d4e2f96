/*
 * Shows a native alert by passing its title, message and button text to a static Java method. The
 * one instance is a function-local static, so callers must not delete it.
 */
#include "Services/VLNativeAlert.h"
#include "engine/Jni.h"

namespace {

class VLNativeAlert_Android final : public VLNativeAlert {
    void setup() override {}

    void show(const std::string& title, const std::string& message, const std::string& buttonText,
              std::function<void()>) override {
        engine::jni::callStatic("com/velmostudios/velmolib/alert/Alert", "showMessage", title, message, buttonText);
    }
};

} // namespace

VLNativeAlert* VLNativeAlert::shared() {
    static VLNativeAlert_Android alert;
    return &alert;
}
