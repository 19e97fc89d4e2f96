/*
 * Runs the kits' lessons from end to end in a whole app, with a scripted player in place of the
 * user. One test takes the kits' lessons in turn and reads the stars from the stored progress.
 * Another records the sound of a song's last lesson and looks for each pressed pad's own sample at
 * the moment of the press. The last starts the app twice on one data folder, so that the second
 * start can know of the first lesson only by what the first start saved.
 */
#include "Components/Lessons/VLLessonFeedbackComponent.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "support/LessonPlayer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using Progress = KRVKitLessonUtils;
using test::LessonPlayer;

namespace {

/// How much of the start of `sound` is in `mix` from the frame `start` on: 1 when it is there at its own level.
float findShare(const test::Clip& mix, int start, const test::Clip& sound) {
    // Only the first 4800 frames are compared, a tenth of a second when the mix runs at 48000 Hz,
    // so the measure rests on the attack of the sound.
    constexpr int Frames = 4800;
    double shared = 0;
    double own = 0;
    for (int frame = 0; frame < Frames && start + frame < mix.frames(); ++frame) {
        // The sample and the mix may have different rates, so a mix frame is turned into a place
        // in the sample: frame 480 at 48000 Hz is place 441 of a sample at 44100 Hz.
        const double position = frame * sound.sampleRate / mix.sampleRate;
        const auto index = static_cast<std::size_t>(position);
        // Interpolation reads the next sample as well, so a short sound ends the sum one sample
        // before its end.
        if (index + 1 >= sound.left.size())
            break;
        const double sample = std::lerp(sound.left[index], sound.left[index + 1], position - std::floor(position));
        shared += sample * mix.left[start + frame];
        own += sample * sample;
    }
    // This is the least-squares gain of the sound in the mix. A sound mixed in at half its level
    // gives about 0.5, and other sounds playing over it add little as long as they do not resemble
    // it.
    return static_cast<float>(shared / own);
}

/// Takes all of a kit's lessons as a user does, going from each to the next by the result panel.
void takeClass(test::App& app, KRVKit* kit) {
    LessonPlayer player(app);
    // Only the first lesson is opened here. The tap at the end of each round has to bring up the
    // next, which awaitLesson() then checks.
    player.open(kit, 0);
    ASSERT_GT(kit->getNumberOfLessons(), 0);
    for (int lesson = 0; lesson < kit->getNumberOfLessons(); ++lesson) {
        SCOPED_TRACE(kit->getName() + ", lesson " + std::to_string(lesson + 1));
        player.awaitLesson(lesson);
        player.listen();
        const VLLessonFeedbackComponent& result = player.play();
        ASSERT_GE(result.getShowingParam().precision, 0.95f);
        EXPECT_EQ(Progress::getLessonsStars(kit, lesson), 3);
        EXPECT_EQ(result.isLastLesson(), lesson + 1 == kit->getNumberOfLessons());
        test::Ui::tap("lessonResult.btn01");
    }
    EXPECT_EQ(Progress::getHighestLesson(kit), kit->getNumberOfLessons());
    LessonPlayer::controller().closeSchoolMode();
}

} // namespace

TEST(ShippedLessons, EveryLessonOfEverySongEarnsThreeStarsWhenPlayedOnTime) {
    test::App app;
    LessonPlayer::skipGuides();
    app.goToPads();
    const VLKitList kits = KRVPadsAppManager::shared()->getDatabase()->getKits();
    ASSERT_GT(kits.size(), 1u);
    for (const auto& kit : kits)
        takeClass(app, dynamic_cast<KRVKit*>(kit.get()));
}

TEST(ShippedLessons, EveryPressOfAWholeSongSoundsItsOwnPad) {
    test::App app;
    LessonPlayer::skipGuides();
    app.goToPads();
    auto* kit = dynamic_cast<KRVKit*>(KRVPadsScene::shared()->getKit());
    LessonPlayer player(app);
    // The index counts from zero, so this is the kit's last lesson.
    player.open(kit, kit->getNumberOfLessons() - 1);
    const auto plan = LessonPlayer::controller().getPlan();

    // What has sounded so far goes into the mix first, so that frame numbers count from the start
    // of the recording.
    test::Clip mix = app.audio.take();
    std::vector<std::pair<int, int>> presses;
    player.beforeTap = [&](const VLLessonStepGroup& group) {
        // Adding the audio up to this tap makes mix.frames() the very frame at which the press
        // begins. A group with several pads gives one entry for each, all at the same frame.
        mix.append(app.audio.take());
        for (const int pad : plan->getPadsIndices(group))
            presses.emplace_back(pad, mix.frames());
    };
    player.play();
    mix.append(app.audio.take());

    std::map<int, test::Clip> sounds;
    for (const int pad : plan->getLesson().getPadsInUse())
        sounds[pad] = test::Clip::read(kit->pads.at(pad)->getFilePath());
    // Without a lower bound, a plan with hardly any presses would let the loop below pass while
    // checking next to nothing.
    ASSERT_GT(presses.size(), 50u);
    for (const auto& [pad, frame] : presses)
        EXPECT_GT(findShare(mix, frame, sounds[pad]), 0.3f) << "pad " << pad + 1 << " at frame " << frame;
}

TEST(ShippedLessons, ProgressSurvivesARestart) {
    const test::TempFolder folder;
    for (const bool restarted : {false, true}) {
        // A process of its own starts with fresh singletons, so the folder is all that the second
        // round shares with the first.
        test::inOwnProcess([&] {
            test::App app({.folder = folder.path()});
            LessonPlayer::skipGuides();
            app.goToPads();
            VLPadsKit* kit = KRVPadsScene::shared()->getKit();
            LessonPlayer player(app);
            player.open(kit, 0);

            // A lesson that has stars opens ready to be played.
            EXPECT_EQ(LessonPlayer::controller().getMode(), restarted ? VLLessonMode::Play : VLLessonMode::Listen);
            EXPECT_EQ(Progress::getHighestLesson(kit), restarted ? 1 : 0);
            EXPECT_EQ(Progress::getStars(kit), restarted ? 3 : 0);
            player.listen();
            player.play();
        });
    }
}
