/*
 * Drives the play screen's own actions with the kit "Tones" loaded: the recorder and its time
 * label, requests for an editor or an import, the back key, and the rule that only one such screen
 * exists. Recordings are judged by the take file that the path manager names, failures by the
 * alert and by the screen staying in use.
 */
#include "PlayScreen.h"

#include "Application/VLApplication.h"
#include "Audio/VLAudioEngine.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLFile.h"
#include "Notifications/VLNotificationEvents.h"
#include "engine/Director.h"

#include <filesystem>
#include <functional>

namespace {

using test::Ui;
using testing::IsEmpty;

class ScreenActions : public test::PlayScreenWithTones {
protected:
    static std::string recordLabel() { return Ui::text("navigationBar.btnRecorder.titleRec"); }
    std::string takePath() { return scene().getPathManager()->getTempRecordFilePath(); }
};

TEST_F(ScreenActions, RecordingCountsItsTimeAndHoldsWhatWasPlayed) {
    Ui::tap("navigationBar.btnRecorder");
    app.advance(0.5f);
    Ui::tap(pad(OneShot));
    app.advance(1.6f);
    // 0.5 + 1.6 = 2.1 seconds have passed, and the label shows whole seconds.
    EXPECT_EQ(recordLabel(), "00:02");

    Ui::tap("navigationBar.btnRecorder");
    EXPECT_EQ(recordLabel(), "Record");
    const auto take = test::Clip::read(takePath());
    EXPECT_NEAR(take.seconds(), 2.1, 0.05);
    // The pad was tapped half a second into the take, so its sound must start there. The pitch is
    // then read from 20000 frames that lie inside the one-second tone.
    EXPECT_NEAR(take.onset(0.01f) / take.sampleRate, 0.5, 0.02);
    EXPECT_NEAR(take.slice(take.onset(0.01f), 20000).pitch(), toneOf(OneShot), 2);
}

TEST_F(ScreenActions, RecordingThatCannotStartSaysWhyAndDoesNotShowAsRunning) {
    VLAudioEngine* audio = VLApplication::shared()->getAudioEngine();
    // A paused engine cannot begin a take; it is resumed before the causes on disk are tried.
    audio->pause();
    Ui::tap("navigationBar.btnRecorder");
    EXPECT_FALSE(scene().isRecording());
    audio->resume();

    const std::string take = takePath();
    const std::string folder = std::filesystem::path(take).parent_path();
    const std::pair<const char*, std::function<void()>> causes[] = {
        {"Is a directory", [&] { std::filesystem::create_directories(take + "/in the way"); }},
        {"Not a directory", [&] { VLFile::writeString("in the way", folder); }},
    };
    for (const auto& [cause, block] : causes) {
        SCOPED_TRACE(cause);
        // Clears the cause before, be it a folder or a file.
        std::filesystem::remove_all(folder);
        block();
        Ui::tap("navigationBar.btnRecorder");
        app.advance(1);
        EXPECT_FALSE(scene().isRecording());
        EXPECT_EQ(recordLabel(), "Record");
        EXPECT_TRUE(shows("Recording stopped"));
        EXPECT_TRUE(shows("It could not be written (" + std::string(cause) + "). Nothing of it could be kept."));
        Ui::tap("btn0");
        app.step(2);
        EXPECT_FALSE(shows("Recording stopped"));
        EXPECT_EQ(VLBaseScene::running(), &scene());
    }
    EXPECT_FALSE(wasSent("rec_kit_started"));

    // Nothing of the failure stays to stop the next take.
    std::filesystem::remove_all(folder);
    Ui::tap("navigationBar.btnRecorder");
    app.advance(1.1f);
    EXPECT_TRUE(scene().isRecording());
    EXPECT_EQ(recordLabel(), "00:01");
}

TEST_F(ScreenActions, EditorAndImportThatTheProductLacksLeaveTheScreenAlive) {
    scene().editKit();
    EXPECT_FALSE(scene().isWaitingOnExit());

    VLEventBus::shared()->post(velmolib::Event::ImportKit{"a link"});
    app.step(2);
    EXPECT_FALSE(scene().isWaitingOnExit());
    // Neither request may have put another scene on top of the pads.
    EXPECT_EQ(engine::Director::shared()->getSceneCount(), 1u);
}

TEST_F(ScreenActions, BackKeyClosesOpenComponentsLastFirstAndThenLeavesTheApp) {
    std::string closed;
    const auto component = [&](char name) {
        auto params = std::make_unique<VLFairyComponentParams>();
        // Returns true, as the text is never empty once the name is added.
        params->onBackPressed = [&closed, name] { return !(closed += name).empty(); };
        return VLFairyComponent::create(std::move(params));
    };
    const std::vector<engine::RefPtr<VLFairyComponent>> open = {component('a'), component('b'), component('c')};
    // The first component is added a second time. "ca" shows that it keeps its old place below c
    // and is closed once; the third press then finds nothing open and leaves the app.
    for (const size_t index : {0, 1, 2, 0})
        scene().addComponentToBackActionStack(open[index]);
    scene().removeComponentFromBackActionStack(open[1]);

    app.pressBack();
    app.pressBack();
    EXPECT_EQ(closed, "ca");
    EXPECT_THAT(app.java.calls("VelmolibActivity.moveToBackground"), IsEmpty());
    app.pressBack();
    EXPECT_EQ(app.java.calls("VelmolibActivity.moveToBackground").size(), 1u);
}

TEST_F(ScreenActions, ThereIsOnlyOnePlayScreen) {
    const KRVPadsScene* first = &scene();
    // SetUp has already made the screen, so a second one must throw and leave the shared one in
    // place.
    EXPECT_THAT([] { KRVPadsScene::create(); },
                testing::ThrowsMessage<std::runtime_error>("Multiple pads scene created!"));
    EXPECT_EQ(KRVPadsScene::shared(), first);
}

} // namespace
