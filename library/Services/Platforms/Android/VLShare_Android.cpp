#include "Misc/VLCocosThread.h"
#include "Services/VLShare.h"
#include "engine/Jni.h"

#include <map>
#include <utility>

namespace {

constexpr const char* Share = "com.velmostudios.velmolib.helpers.VLShare";

/// The callers waiting for the system's answer, by the path they shared. Engine thread only.
std::multimap<std::string, VLShare::Done>& waiting() {
    static std::multimap<std::string, VLShare::Done> callers;
    return callers;
}

} // namespace

void VLShare::shareFile(const std::string& path, const engine::Rect&, Done done) {
    if (done)
        waiting().emplace(path, std::move(done));
    engine::jni::callStatic(Share, "shareFile", path);
}

void VLShare::shareMessage(const std::string& text, const engine::Rect&) {
    engine::jni::callStatic(Share, "shareMessage", text);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_velmostudios_velmolib_helpers_VLShare_onShareFileResult(JNIEnv* env, jclass,
                                                                                        jstring javaPath,
                                                                                        jboolean shared) {
    VLCocosThread::invoke("share file result", [path = engine::jni::toString(env, javaPath), shared = bool(shared)] {
        // Nothing tells two shares of one path apart: the oldest takes the first answer.
        const auto found = waiting().lower_bound(path);
        if (found == waiting().end() || found->first != path)
            return;
        const VLShare::Done done = std::move(found->second);
        waiting().erase(found);
        done(shared);
    });
}

} // extern "C"
