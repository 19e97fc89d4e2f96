#include "Audio/Cricket/VLCricketSynthesizerImplementation.h"
#include "Audio/VLAudioEngine.h"
#include "Components/Lessons/VLLessonFeedbackComponent.h"
#include "Misc/VLFile.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLSaveRecordScene.h"
#include "UI/VLLoadComponent.h"
#include "engine/FileUtils.h"
#include "support/LessonPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>

using test::Clip;
using test::Ui;

TEST(SecondBackEnd, TheAppPlaysAKitRecordsItAndRunsALesson) {
    constexpr int Kick = 9;
    constexpr float Audible = 0.05f;

    test::App app({.launch = false});
    engine::FileUtils& files = *engine::FileUtils::shared();
    std::filesystem::copy(files.getAssetFolder(), app.path("assets"), std::filesystem::copy_options::recursive);
    files.setAssetFolder(app.path("assets"));
    VLFile::writeString(R"({"config": {"engine": {"android": "cricket"}}})", app.path("assets/config/audio.json"));
    app.launch();
    test::LessonPlayer::skipGuides();
    app.goToPads();
    ASSERT_TRUE(dynamic_cast<VLCricketSynthesizerImplementation*>(
        VLAudioEngine::current()->createSynthesizerImplementation().get()));
    KRVPadsScene& pads = *KRVPadsScene::shared();

    Ui::tap("navigationBar.btnRecorder");
    app.advance(1);
    app.audio.take();
    Ui::tap(*pads.getPad(Kick));
    app.advance(1);
    const Clip heard = app.audio.take();
    EXPECT_GT(heard.peak(), Audible);

    Ui::tap("navigationBar.btnRecorder");
    ASSERT_TRUE(app.stepUntil(
        [] { return dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running()) && !VLLoadComponent::isUp(); }));
    Ui::tap("btnSave");
    ASSERT_TRUE(app.stepUntil([&] { return pads.isRunning(); }));
    const Clip take = Clip::read(app.path("Recordings/Night Ferry.flac"));
    EXPECT_NEAR(take.seconds(), 2, 0.05);
    EXPECT_NEAR(take.slice(take.frames() / 2 - 2400).peak(), heard.peak(), 0.01f);

    test::LessonPlayer player(app);
    player.open(pads.getKit(), 0);
    app.audio.take();
    player.listen();
    EXPECT_GT(app.audio.take().peak(), Audible);
    EXPECT_GE(player.play().getShowingParam().precision, 0.95f);
    EXPECT_GT(app.audio.take().peak(), Audible);
}
