/*
 * Runs the complete app with the "cricket" audio engine and checks by ear, on captured sound, that
 * it can play a pad, record it and run a lesson. The fixture writes the engine choice into a
 * private copy of the assets, then launches the app and goes to the play screen. The tests drive
 * the interface and measure the clips they take.
 */
#include "Audio/Cricket/VLCricketSynthesizerImplementation.h"
#include "Audio/VLAudioEngine.h"
#include "Components/Lessons/VLLessonFeedbackComponent.h"
#include "Misc/VLFile.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLSaveRecordScene.h"
#include "UI/VLLoadComponent.h"
#include "engine/FileUtils.h"
#include "support/LessonPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>

using test::Clip;
using test::Ui;

namespace {

/// The app on the play screen, with the second back-end chosen in its configuration.
class SecondBackEnd : public testing::Test {
protected:
    SecondBackEnd() {
        engine::FileUtils& files = *engine::FileUtils::shared();
        // The config is changed in a copy, which leaves the shared assets as they are for other
        // tests. All of this comes before launch(), so that the app starts with the changed file.
        std::filesystem::copy(files.getAssetFolder(), app.path("assets"), std::filesystem::copy_options::recursive);
        files.setAssetFolder(app.path("assets"));
        VLFile::writeString(R"({"config": {"engine": {"android": "cricket"}}})", app.path("assets/config/audio.json"));
        app.launch();
        test::LessonPlayer::skipGuides();
        app.goToPads();
    }

    static KRVPadsScene& pads() { return *KRVPadsScene::shared(); }

    // Built without launching, because the constructor still has to prepare the assets.
    test::App app{{.launch = false}};
};

} // namespace

TEST_F(SecondBackEnd, TheAppPlaysAKitRecordsItAndRunsALesson) {
    constexpr int Kick = 9;
    constexpr float Audible = 0.05f;
    // Without this check the rest could pass on the other engine if the configuration were
    // ignored.
    ASSERT_TRUE(dynamic_cast<VLCricketSynthesizerImplementation*>(
        VLAudioEngine::current()->createSynthesizerImplementation().get()));

    Ui::tap("navigationBar.btnRecorder");
    app.advance(1);
    // The result is dropped on purpose: the next clip should hold only the pad.
    app.audio.take();
    Ui::tap(*pads().getPad(Kick));
    app.advance(1);
    const Clip heard = app.audio.take();
    EXPECT_GT(heard.peak(), Audible);

    Ui::tap("navigationBar.btnRecorder");
    // The save scene can be running while its loading screen is still up, so both are awaited
    // before the button is tapped.
    ASSERT_TRUE(app.stepUntil(
        [] { return dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running()) && !VLLoadComponent::isUp(); }));
    Ui::tap("btnSave");
    ASSERT_TRUE(app.stepUntil([&] { return pads().isRunning(); }));
    const Clip take = Clip::read(app.path("Recordings/Night Ferry.flac"));
    // One second passed before the pad and one after it.
    EXPECT_NEAR(take.seconds(), 2, 0.05);
    // The pad sounds from the middle of the take. Starting 2400 frames earlier leaves room for the
    // tolerance above: of 96000 frames, the slice begins at 45600.
    EXPECT_NEAR(take.slice(take.frames() / 2 - 2400).peak(), heard.peak(), 0.01f);

    test::LessonPlayer player(app);
    player.open(pads().getKit(), 0);
    app.audio.take();
    player.listen();
    // Taking the clip here also keeps the demonstration out of the one checked after play().
    EXPECT_GT(app.audio.take().peak(), Audible);
    EXPECT_GE(player.play().getShowingParam().precision, 0.95f);
    EXPECT_GT(app.audio.take().peak(), Audible);
}

// The lesson's end makes way for an advert, which pauses the sound in that same frame.
TEST_F(SecondBackEnd, TheEndOfAShowtimeLessonFadesTheLoopAndTheRingingNotes) {
    // Pads of the default kit, by number.
    constexpr int Loop = 1, Note = 4, Kick = 10;
    const VLLesson lesson{{{Loop, 0}, {Note, 1}, {Kick, 3.5f}, {Note, 3.9f}}, 4, VLLessonType::Showtime};
    test::LessonPlayer player(app);
    player.open(std::make_shared<KRVKitLesson>(pads().getKit(), 120, std::vector{lesson, lesson}), 0);
    app.audio.take();
    player.play();
    const Clip heard = app.audio.take();
    ASSERT_GT(heard.slice(heard.ending() - 2000, 1000).peak(), 0.1f);
    EXPECT_LT(heard.loudestEdge(), 0.002f);
}
