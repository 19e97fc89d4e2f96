#pragma once

#include <functional>
#include <string>

/// Runtime permissions. One request of each kind waits at a time: a second replaces the first, which is dropped.
/// Engine thread only, which is where the Java side delivers the answers.
struct VLPermissions {
    using Handler = std::function<void(bool granted)>;

    static void requestReadExternalStorage(Handler callback);
    static void requestWriteExternalStorage(Handler callback);
    static void requestMicrophone(Handler callback);
    /// Calls the named request method of the Java side without waiting for an answer.
    static void requestAndroidPermission(const std::string& methodName);

    static bool isMicrophoneAuthorized();
    static void openAppSettings();

    /// Empties `handler` and then calls what it held, which may therefore request again.
    static void handlePermissionResult(Handler& handler, bool granted);

    static Handler readExternalStorageHandler;
    static Handler writeExternalStorageHandler;
    static Handler microphoneHandler;
};
