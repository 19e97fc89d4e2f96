#include "Services/VLShare.h"
#include "engine/Jni.h"

namespace {

constexpr const char* Share = "com.velmostudios.velmolib.helpers.VLShare";

} // namespace

void VLShare::shareFile(const std::string& path, const engine::Rect&) {
    engine::jni::callStatic(Share, "shareFile", path);
}

void VLShare::shareMessage(const std::string& text, const engine::Rect&) {
    engine::jni::callStatic(Share, "shareMessage", text);
}
