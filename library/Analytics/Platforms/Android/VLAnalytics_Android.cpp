/*
 * Passes analytics calls on to the Java classes through JNI. Each event is rebuilt as a Java
 * object, filled with its parameters and then sent.
 */
#include "Analytics/VLAnalytics.h"
#include "engine/Jni.h"

namespace {

constexpr const char* Analytics = "com/velmostudios/velmolib/analytics/Analytics";
constexpr const char* AnalyticsEvent = "com/velmostudios/velmolib/analytics/AnalyticsEvent";

// The C++ type of the value passed selects the Java `setParam` to call, so each case uses its own
// getter. Floats travel as doubles, and a parameter of type `None` is left out of the event.
void setParam(const engine::jni::Object& event, const std::string& key, const VLParameter& value) {
    switch (value.getType()) {
    case VLParameter::Type::None: return;
    case VLParameter::Type::Bool: return event.call("setParam", key, value.getBool());
    case VLParameter::Type::Int: return event.call("setParam", key, value.getInt());
    case VLParameter::Type::Float:
    case VLParameter::Type::Double: return event.call("setParam", key, value.getDouble());
    case VLParameter::Type::String: return event.call("setParam", key, value.getString());
    }
}

class VLAnalytics_Android final : public VLAnalytics {
    void setup() override { engine::jni::callStatic(Analytics, "initialize"); }

    void sendEvent(const VLAnalyticsEvent& event) override {
        // The base method writes the debug log line, which would be lost without this call.
        VLAnalytics::sendEvent(event);
        const engine::jni::Object javaEvent(AnalyticsEvent, {event.getName()});
        for (const auto& [key, value] : event.getParameters())
            setParam(javaEvent, key, value);
        javaEvent.call("send");
    }

    void setUserProperty(const std::string& name, const std::string& value) override {
        engine::jni::callStatic(Analytics, "setUserProperty", name, value);
    }
};

} // namespace

// Each platform supplies its own definition of `shared()`; this one creates the object on first
// use.
VLAnalytics* VLAnalytics::shared() {
    static VLAnalytics_Android analytics;
    return &analytics;
}
