/*
 * Asks for Android permissions through Java and passes each answer to the caller waiting for it. A
 * request stores its handler in a static slot and then calls Java; the matching exported function
 * later takes the handler from that slot and runs it. Each of the three permissions has its own
 * slot, so requests for different permissions can wait side by side.
 */
#include "Services/VLPermissions.h"
#include "engine/Jni.h"

#include <utility>

namespace {

constexpr const char* Permissions = "com/velmostudios/velmolib/permissions/Permissions";

} // namespace

// One slot for each permission: a second request for the same one replaces the handler still
// waiting.
VLPermissions::Handler VLPermissions::readExternalStorageHandler;
VLPermissions::Handler VLPermissions::writeExternalStorageHandler;
VLPermissions::Handler VLPermissions::microphoneHandler;

void VLPermissions::requestReadExternalStorage(Handler callback) {
    // Stored before Java is called, so that the handler is in place however soon the answer comes.
    readExternalStorageHandler = std::move(callback);
    requestAndroidPermission("requestReadExternalStorage");
}

void VLPermissions::requestWriteExternalStorage(Handler callback) {
    writeExternalStorageHandler = std::move(callback);
    requestAndroidPermission("requestWriteExternalStorage");
}

void VLPermissions::requestMicrophone(Handler callback) {
    microphoneHandler = std::move(callback);
    requestAndroidPermission("requestMicrophone");
}

// `methodName` must be a static Java method without parameters or result.
void VLPermissions::requestAndroidPermission(const std::string& methodName) {
    engine::jni::callStatic(Permissions, methodName);
}

bool VLPermissions::isMicrophoneAuthorized() {
    return engine::jni::callStatic<bool>(Permissions, "isMicrophoneAuthorized");
}

void VLPermissions::openAppSettings() {
    engine::jni::callStatic("com/velmostudios/velmolib/app/Application", "openAppSettings");
}

void VLPermissions::handlePermissionResult(Handler& handler, bool granted) {
    // The slot is emptied before the handler runs, so the handler may ask again without its new
    // callback being wiped. An empty slot means nobody is waiting, and the answer is dropped.
    if (const Handler waiting = std::exchange(handler, {}))
        waiting(granted);
}

extern "C" {

// JNI finds these functions by name, so each must match its Java package, class and method
// exactly.
JNIEXPORT void JNICALL Java_com_velmostudios_velmolib_permissions_Permissions_onRequestReadExternalStorageResult(
    JNIEnv*, jclass, jboolean granted) {
    VLPermissions::handlePermissionResult(VLPermissions::readExternalStorageHandler, granted);
}

JNIEXPORT void JNICALL Java_com_velmostudios_velmolib_permissions_Permissions_onRequestWriteExternalStorageResult(
    JNIEnv*, jclass, jboolean granted) {
    VLPermissions::handlePermissionResult(VLPermissions::writeExternalStorageHandler, granted);
}

JNIEXPORT void JNICALL
Java_com_velmostudios_velmolib_permissions_Permissions_onRequestMicrophoneResult(JNIEnv*, jclass, jboolean granted) {
    VLPermissions::handlePermissionResult(VLPermissions::microphoneHandler, granted);
}

} // extern "C"
