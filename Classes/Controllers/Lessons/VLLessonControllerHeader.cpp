/*
 * Connects the lesson's header to the controller: it looks up the widgets once, turns clicks and
 * slider drags into mode changes and seeks, and writes the mode, progress, title and side back to
 * the widgets. The slider works both ways: showProgress moves it from the clock, and a drag while
 * listening sets the clock from it. Both use the same scale, so a change to one needs the matching
 * change to the other. linkHeader must run before anything else here, because the other methods
 * use the widget pointers it stores.
 */
#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonListenRuntime.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Misc/VLLocalization.h"
#include "Models/VLPadsKit.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "ui/Controller.h"
#include "ui/Slider.h"
#include "ui/Transition.h"

#include <algorithm>

namespace {

constexpr float SliderLength = 100;
/// A normal lesson's slider gives one half to listening and the other to playing.
constexpr float ModeLength = SliderLength / 2;
// Index of the page without a side, after 0 for A and 1 for B.
constexpr int NoSidePage = 2;

} // namespace

// Runs once, from the constructor. The pointers are borrowed from the scene's view, and the click
// handlers capture this.
void VLLessonController::linkHeader() {
    const auto widget = [this](const std::string& path) {
        return scene_->getChild<ui::Component>("navigationSchool." + path);
    };
    const auto onClick = [](ui::Object* object, std::function<void()> action) {
        object->addClickListener([action = std::move(action)](auto&) { action(); });
    };

    header_ = scene_->getChild<ui::Component>("navigationSchool");
    listenLabel_ = widget("listenTxt");
    playLabel_ = widget("playTxt");
    listenIndicator_ = widget("progressSlider.listenIndicator");
    playIndicator_ = widget("progressSlider.playIndicator");
    completeIndicator_ = widget("progressSlider.completeIndicator");
    pageButton_ = widget("btnChangeSide");
    sideIndicator_ = widget("componentShowSide");
    slider_ = scene_->getChild<ui::Slider>("navigationSchool.progressSlider");
    title_ = scene_->getChild("navigationSchool.titleCurrentLesson");

    listenLabel_->setText(VLLocalization::getUppercased("app.class.listen"));
    playLabel_->setText(VLLocalization::getUppercased("app.class.play"));
    widget("showtimeTxt")->setText(VLLocalization::getUppercased("app.class.showtime"));

    onClick(widget("btnClose"), [this] { onLeavePressed(&VLLessonController::closeSchoolMode, "back_button"); });
    onClick(widget("doneBtn"), [this] { onLeavePressed(&VLLessonController::endLesson, "close_button"); });
    onClick(listenLabel_, [this] { onListenPressed(); });
    onClick(widget("showtimeTxt"), [this] { onPlayPressed(); });
    // Unlike the showtime label, this one announces the press before the mode starts, so a
    // listener can still block the mode or override its start.
    onClick(playLabel_, [this] {
        onModeLabelPressed_.invoke(VLLessonMode::Play);
        onPlayPressed();
    });

    ui::Component* grip = widget("progressSlider.grip");
    grip->addEventListener(ui::UIEvent::TouchBegin, [this](auto&) { onScrub(true); });
    grip->addEventListener(ui::UIEvent::TouchEnd, [this](auto&) { onScrub(false); });
    slider_->addEventListener(ui::UIEvent::Changed, [this](auto&) { onSliderMoved(); });
}

void VLLessonController::onListenPressed() {
    onModeLabelPressed_.invoke(VLLessonMode::Listen);
    startMode(VLLessonMode::Listen);
    KRVAnalytics::lessonListenPressed(getKitName(), currentLessonIndex_);
}

void VLLessonController::onPlayPressed() {
    startMode(VLLessonMode::Play);
    // Reported even when the mode was blocked and nothing started.
    KRVAnalytics::lessonPlayPressed(getKitName(), currentLessonIndex_);
}

void VLLessonController::onLeavePressed(void (VLLessonController::*leave)(), const char* action) {
    // Copied first, because leaving fires the closed event, whose listeners may open another
    // lesson and so change both the plan and the index.
    const std::string kitName = getKitName();
    const unsigned index = currentLessonIndex_;
    (this->*leave)();
    KRVAnalytics::lessonLeftPressed(kitName, index, action);
}

bool VLLessonController::canScrub() const {
    // listenRuntime_ is null in a showtime lesson and after a stop, so neither can be scrubbed.
    return listenRuntime_ && mode_ == VLLessonMode::Listen && !paused_;
}

void VLLessonController::onScrub(bool scrubbing) {
    if (!canScrub())
        return;
    // A flick moves and lets go within one frame, and the presses that it skips must pass in silence too.
    if (!scrubbing)
        listenRuntime_->update(0);
    listenRuntime_->setScrolling(scrubbing);
}

void VLLessonController::onSliderMoved() {
    if (!canScrub())
        return;
    // Reverses showProgress for listening: in a 60 second lesson, slider value 25 of 50 gives 30
    // seconds. A grip dragged beyond 50 puts the clock past the duration, and the next update that
    // runs then finishes the mode.
    musicTime_ = plan_->getLesson().duration * static_cast<float>(slider_->getValue()) / ModeLength;
    listenRuntime_->setMusicTime(musicTime_);
}

// Needs kitLessons_ and a valid index. The index counts from 0 but the title from 1: index 2 of 12
// lessons passes "3" and "12".
void VLLessonController::setCurrentLessonIndex(unsigned index) {
    currentLessonIndex_ = index;
    const bool showtime = kitLessons_->getLesson(index).isShowtime();
    title_->setText(VLLocalization::get(showtime ? "app.class.showtime_x_lesson" : "app.class.lesson_x_y",
                                        {std::to_string(index + 1), std::to_string(kitLessons_->getLessons().size())}));
}

void VLLessonController::showMode(VLLessonMode mode) {
    const bool playing = mode == VLLessonMode::Play;
    // Listening comes first on the slider, so its marks stay lit while playing.
    setColorActive(listenIndicator_, true);
    setColorActive(listenLabel_, true);
    setColorActive(playIndicator_, playing);
    setColorActive(playLabel_, playing);
    setColorActive(completeIndicator_, false);
    VLFairyUtils::setControllerIndex(header_, "mode", static_cast<int>(mode));
}

void VLLessonController::setColorActive(ui::Component* component, bool active) {
    // Page 0 is the active colour, so the flag is turned round.
    VLFairyUtils::setControllerIndex(component, "color", active ? 0 : 1);
}

void VLLessonController::showProgress(float runtimeProgress) {
    const VLLesson& lesson = plan_->getLesson();
    const float modeStart = mode_ == VLLessonMode::Play ? ModeLength : 0;
    // In Play, 30 seconds into a 60 second lesson gives 50 + 25 = 75. While listening, the
    // negative clock of the count-in would fall below 0 and is clamped.
    const float value =
        lesson.isShowtime() ? runtimeProgress * SliderLength : modeStart + musicTime_ / lesson.duration * ModeLength;
    slider_->setValue(std::clamp(value, 0.0f, SliderLength));
}

void VLLessonController::selectPage(VLPage page) {
    VLFairyUtils::setControllerIndex(header_, "sideController",
                                     page == VLPage::Invalid ? NoSidePage : page - VLPage::A);
}

void VLLessonController::showPage() {
    const ui::Controller* pages = scene_->getPageController();
    // The button offers the other side: on page 0 it shows 1, on page 1 it shows 0. A higher page
    // leaves it as it was.
    if (pages && pages->getSelectedIndex() < NoSidePage)
        VLFairyUtils::setControllerIndex(pageButton_, "button", 1 - pages->getSelectedIndex());
}

void VLLessonController::announceSide() {
    const VLPage page = plan_->getStartingPage();
    // Two lessons in a row on the same side announce it once. A kit without two pages returns
    // before lastSidePage_ is touched, so the side remembered from an earlier kit stays.
    if (!kitLessons_->getKit()->isDoublePage() || std::exchange(lastSidePage_, page) == page)
        return;
    if (page == VLPage::A)
        showSideIndicator(0, "app.general.side_a");
    else if (page == VLPage::B)
        showSideIndicator(1, "app.general.side_b");
}

void VLLessonController::showSideIndicator(int side, const std::string& key) {
    VLFairyUtils::setControllerIndex(sideIndicator_, "side", side);
    sideIndicator_->setText(VLLocalization::get(key));
    header_->getTransition("showSide")->play();
}
