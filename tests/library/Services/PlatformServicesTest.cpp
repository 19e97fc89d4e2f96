/*
 * Calls the small platform services and compares what reaches the Java double: permission
 * requests, alerts, vibration, and the programs that sharing and rating start on the desktop.
 * Permission results can also travel back from Java through a JNI entry point, which the second
 * test uses to answer by hand.
 */
#include "Services/VLNativeAlert.h"
#include "Services/VLPermissions.h"
#include "Services/VLRateApp.h"
#include "Services/VLShare.h"
#include "Services/Vibrator.h"
#include "engine/Jni.h"
#include "engine/TaskPool.h"
#include "support/Platform.h"
#include "support/TempFolder.h"

using namespace testing;

namespace {

using PlatformServicesTest = test::Platform;

TEST_F(PlatformServicesTest, TheDesktopGrantsEveryPermissionOnTheEngineThread) {
    std::vector<std::thread::id> grantedOn;
    for (const auto request : {VLPermissions::requestReadExternalStorage, VLPermissions::requestWriteExternalStorage,
                               VLPermissions::requestMicrophone}) {
        request([&](bool granted) {
            EXPECT_TRUE(granted);
            grantedOn.push_back(std::this_thread::get_id());
        });
    }
    // The engine is not stepped in between, so each callback has to run on this thread before its
    // request returns.
    EXPECT_THAT(grantedOn, AllOf(SizeIs(3), Each(std::this_thread::get_id())));
    EXPECT_TRUE(VLPermissions::isMicrophoneAuthorized());
}

TEST_F(PlatformServicesTest, AnAnswerReachesTheLatestRequestOnceAndThatMayAskAgain) {
    // With this answer set, a request stays open until the test reports a result itself.
    java.answer("Permissions.requestMicrophone", "");
    std::vector<bool> answers;
    VLPermissions::requestMicrophone([](bool) { ADD_FAILURE(); });
    VLPermissions::requestMicrophone([&](bool granted) {
        answers.push_back(granted);
        // Asking again from inside the callback works only if the old callback is released before
        // it runs; otherwise the new request would be lost.
        VLPermissions::requestMicrophone([&](bool again) { answers.push_back(again); });
    });
    // Three results meet two open requests: false goes to the second request, the first true to
    // the nested one, and the last true finds nobody waiting.
    for (const bool granted : {false, true, true})
        engine::jni::callStatic("com/velmostudios/velmolib/permissions/Permissions", "onRequestMicrophoneResult",
                                granted);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(PlatformServicesTest, SharingAndRatingStartProgramsWithPlainArguments) {
    const test::TempFolder folder;
    // Sharing opens the folder around the file. Its name holds a semicolon, spaces and a dollar
    // sign, and must arrive as one argument that no shell has expanded.
    VLShare::shareFile(folder.write("a; rm -rf $HOME/take.flac", "sound"));
    // An absent file starts no program, so only three starts are expected.
    VLShare::shareFile(folder.path("absent.flac"));
    VLRateApp::rate();
    VLShare::shareMessage("Try my kit");
    EXPECT_THAT(java.calls("Desktop.start"),
                ElementsAre(ElementsAre("xdg-open", folder.path("a; rm -rf $HOME")),
                            ElementsAre("xdg-open", "https://example.com/rate"), Contains("Try my kit")));
}

TEST_F(PlatformServicesTest, AlertsVibrationAndTheSettingsPageReachJava) {
    EXPECT_TRUE(VLNativeAlert::shared()->initialize());
    VLNativeAlert::shared()->show("Title", "Text", {});
    VLPermissions::openAppSettings();
    EXPECT_THAT(java.history(),
                IsSupersetOf({"Alert.showMessage(Title, Text, Dismiss)", "Application.openAppSettings()"}));

    const auto vibrator = velmolib::Vibrator::createForPlatform();
    vibrator->vibrate(40);
    vibrator->setEnabled(false);
    vibrator->vibrate(80);
    // Vibrations pass through the task pool, so the calls can be read only after it has drained.
    // The 80 was asked for while disabled and must not show up.
    engine::TaskPool::shared()->waitUntilIdle();
    EXPECT_THAT(java.calls("VelmolibActivity.vibrate"), ElementsAre(ElementsAre("40")));
}

} // namespace
