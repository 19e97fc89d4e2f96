/*
 * Reads remote configuration through static methods of one Java class, and brings that class's
 * fetch answer back to the engine. Values go straight through: a getter is one JNI call, and no
 * state is held on this side. A fetch is asynchronous: the request returns nothing, and Java later
 * calls the exported function, which moves to the engine thread before it completes the fetch.
 */
#include "Application/Velmolib.h"
#include "Misc/VLCocosThread.h"
#include "RemoteConfig/VLRemoteConfig.h"
#include "engine/Jni.h"

using engine::jni::callStatic;

namespace {

constexpr const char* RemoteConfig = "com/velmostudios/velmolib/remoteconfig/RemoteConfig";

class VLRemoteConfig_Android final : public VLRemoteConfig {
    void setup(const std::string& defaultsPath) override {
        callStatic(RemoteConfig, "setup", Velmolib::shared()->isDebugMode(), defaultsPath);
    }

    void _requestFetch() override { callStatic(RemoteConfig, "requestFetch"); }
    bool _hasKey(const std::string& key) override { return callStatic<bool>(RemoteConfig, "hasKey", key); }
    bool _getBool(const std::string& key) override { return callStatic<bool>(RemoteConfig, "getBoolean", key); }
    double _getDouble(const std::string& key) override { return callStatic<double>(RemoteConfig, "getDouble", key); }

    // Java's long has 64 bits, so the call must ask for `std::int64_t` before narrowing:
    // 4294967301 (2^32 + 5) comes back as 5.
    int _getLong(const std::string& key) override {
        return static_cast<int>(callStatic<std::int64_t>(RemoteConfig, "getLong", key));
    }

    std::string _getString(const std::string& key) override {
        return callStatic<std::string>(RemoteConfig, "getString", key);
    }
};

} // namespace

VLRemoteConfig* VLRemoteConfig::shared() {
    // Made on the first call and never deleted, so it stays usable while other statics are
    // destroyed.
    static auto* config = new VLRemoteConfig_Android;
    return config;
}

extern "C" JNIEXPORT void JNICALL
Java_com_velmostudios_velmolib_remoteconfig_RemoteConfig_remoteConfigDidFetch(JNIEnv*, jclass, jboolean success) {
    // Only `success` is captured, by value: a `JNIEnv` belongs to the thread it was given to and
    // must not travel to another.
    VLCocosThread::invoke("remote_config_fetched", [success] { VLRemoteConfig::shared()->fetchWasCompleted(success); });
}
