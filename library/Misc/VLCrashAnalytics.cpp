/*
 * Forwards crash-reporter messages to a static Java method over JNI. The tagged calls of the base
 * class fold tag and message into one text and pass it to the one-argument virtuals, which the
 * Android class maps to Java method names.
 */
#include "Misc/VLCrashAnalytics.h"

#include "engine/Jni.h"

namespace {

// The one-argument overrides hide the base's tagged overloads, so callers go through a
// `VLCrashAnalytics` pointer.
class VLCrashAnalytics_Android final : public VLCrashAnalytics {
public:
    void setup() override {}
    void verb(const std::string& text) override { send("verbose", text); }
    void log(const std::string& text) override { send("log", text); }
    void warn(const std::string& text) override { send("warning", text); }
    void error(const std::string& text) override { send("error", text); }
    void recordException(const std::string& text) override { send("recordException", text); }

private:
    // `method` must match the name of a static Java method exactly, as JNI looks it up at run
    // time.
    static void send(const char* method, const std::string& text) {
        engine::jni::callStatic("com/velmostudios/velmolib/crashanalytics/CrashAnalytics", method, text);
    }
};

// "Audio" and "no device" give "Audio | no device".
std::string tagged(const std::string& tag, const std::string& message) {
    return tag + " | " + message;
}

} // namespace

VLCrashAnalytics* VLCrashAnalytics::shared() {
    // The language runs this initializer once even when threads race, so `setup` has finished
    // before anyone gets the pointer.
    static VLCrashAnalytics* const instance = [] {
        auto* made = new VLCrashAnalytics_Android;
        made->setup();
        return made;
    }();
    return instance;
}

void VLCrashAnalytics::verb(const std::string& tag, const std::string& message) {
    verb(tagged(tag, message));
}

void VLCrashAnalytics::log(const std::string& tag, const std::string& message) {
    log(tagged(tag, message));
}

void VLCrashAnalytics::warn(const std::string& tag, const std::string& message) {
    warn(tagged(tag, message));
}

void VLCrashAnalytics::error(const std::string& tag, const std::string& message) {
    error(tagged(tag, message));
}

void VLCrashAnalytics::recordException(const std::string& tag, const std::exception& exception) {
    recordException(tagged(tag, exception.what()));
}
