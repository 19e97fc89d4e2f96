/*
 * Puts the lesson tests on a running play screen and gives them short ways to open a lesson, tap
 * pads and read what the player would see. The static helpers go through the shared scene and its
 * controller, so they act on whichever lesson is open and keep nothing themselves. Those that
 * reach a runtime, a pad's skin or a score dereference what they find, so a lesson that has it
 * must be open first.
 */
#pragma once

#include "Components/Lessons/VLLessonFeedbackComponent.h"
#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Components/Lessons/VLLessonStepComponent.h"
#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"
#include "Controllers/Lessons/VLLessonSession.h"
#include "Misc/VLLocalization.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/VLPadsKit.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "support/LessonPlayer.h"

#include <gmock/gmock.h>

/// The play screen with the default kit, on which a test opens short lessons of its own, at 120 beats a minute.
class LessonTest : public testing::Test {
protected:
    using Ui = test::Ui;
    using Progress = KRVKitLessonUtils;
    using Steps = std::vector<VLLessonStep>;

    // Pads of the default kit, by number.
    static constexpr int Loop = 1, Note = 4, OtherNote = 5, Kick = 10, Snare = 11, NoteB = 16, KickB = 22;

    LessonTest() {
        test::LessonPlayer::skipGuides();
        app.goToPads();
    }

    static KRVPadsScene& scene() { return *KRVPadsScene::shared(); }
    static VLLessonController& controller() { return test::LessonPlayer::controller(); }
    static VLLessonInteractiveRuntime& runtime() {
        return *controller().getCurrentRuntime<VLLessonInteractiveRuntime>();
    }
    static VLLessonPadSkinComponent& skin(int pad) { return *controller().getSkinOf({pad}); }
    static float ringOf(int pad) { return skin(pad).getStepComponent()->getFillImage()->getFillAmount(); }
    static float scoreOf(int step) { return controller().getSession()->findAccuracyOf(step)->precision; }
    // Pads count from 1 here and from 0 in the player, so Kick, 10, is tapped as index 9.
    static void tapPad(int pad) { test::LessonPlayer::tapPads({pad - 1}); }
    // A label may break its text over lines, so breaks become spaces before the whole text is
    // compared with the localized one.
    static bool shows(const std::string& key) {
        const auto texts = Ui::showingTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return VLString::replacing(text, "\n", " ") == VLLocalization::get(key);
        });
    }
    static int pageOf(ui::Component& component, const char* name) {
        return component.getController(name)->getSelectedIndex();
    }

    static std::shared_ptr<KRVKitLesson> lessonsOf(std::vector<VLLesson> lessons) {
        return std::make_shared<KRVKitLesson>(scene().getKit(), 120, std::move(lessons));
    }

    /// Opens the first of two lessons like this one.
    void open(Steps steps, float duration, VLLessonType type = VLLessonType::Normal) {
        // The lesson goes in twice, so that the opened one, index 0, has a next lesson to lead to.
        const VLLesson lesson{std::move(steps), duration, type};
        player.open(lessonsOf({lesson, lesson}), 0);
    }

    void openToPlay(Steps steps, float duration) {
        open(std::move(steps), duration);
        Ui::tap("navigationSchool.playTxt");
        app.step();
    }

    // Must stay above the player, which is built from it; members are constructed in the order
    // they are declared.
    test::App app;
    test::LessonPlayer player{app};
};
