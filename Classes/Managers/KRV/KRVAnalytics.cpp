/*
 * Turns calls into named analytics events with parameters. Two helpers build on each other:
 * kitEvent starts an event with the kit's name, and lessonEvent adds the lesson number to that.
 * The event methods append what is particular to their event and end the chain with send(). The
 * names and parameter keys are plain strings written here, so renaming one changes what arrives in
 * the reports.
 */
#include "Managers/KRV/KRVAnalytics.h"

#include "Analytics/VLAnalytics.h"

namespace {

// Returns the event by value and unsent, so a caller can add parameters before its own send().
VLAnalyticsEvent kitEvent(const char* name, const std::string& kitName) {
    return VLAnalyticsEvent(name).set("kit_name", kitName);
}

// The number goes out as text and as it was passed, with no shift to a count from one: lesson 0
// gives "0".
VLAnalyticsEvent lessonEvent(const char* name, const std::string& kitName, int lesson) {
    return kitEvent(name, kitName).set("lesson_number", std::to_string(lesson));
}

} // namespace

// The property shares the key "kit_name" with the events' parameter, though it is set on the user
// and not on an event.
void KRVAnalytics::setCurrentKit(Text kitName) {
    VLAnalytics::shared()->setUserProperty("kit_name", kitName);
}

void KRVAnalytics::firstGuideStarted() {
    VLAnalyticsEvent("first_guide_started").send();
}

void KRVAnalytics::firstGuideSkipped() {
    VLAnalyticsEvent("first_guide_skipped").send();
}

void KRVAnalytics::firstGuideCompleted() {
    VLAnalyticsEvent("first_guide_completed").send();
}

void KRVAnalytics::lessonListenPressed(Text kitName, int lesson) {
    lessonEvent("lesson_listen_pressed", kitName, lesson).send();
}

void KRVAnalytics::lessonListenStarted(Text kitName, int lesson) {
    lessonEvent("lesson_listen_started", kitName, lesson).send();
}

void KRVAnalytics::lessonListenFinished(Text kitName, int lesson) {
    lessonEvent("lesson_listen_finished", kitName, lesson).send();
}

void KRVAnalytics::lessonPlayPressed(Text kitName, int lesson) {
    lessonEvent("lesson_play_pressed", kitName, lesson).send();
}

void KRVAnalytics::lessonPlayStarted(Text kitName, int lesson) {
    lessonEvent("lesson_play_started", kitName, lesson).send();
}

void KRVAnalytics::lessonPlayFinished(Text kitName, int lesson) {
    lessonEvent("lesson_play_finished", kitName, lesson).send();
}

void KRVAnalytics::lessonLeftPressed(Text kitName, int lesson, Text action) {
    lessonEvent("lesson_left_pressed", kitName, lesson).set("action", action).send();
}

void KRVAnalytics::lessonModalShowed(Text kitName, int lesson) {
    lessonEvent("lesson_modal_showed", kitName, lesson).send();
}

void KRVAnalytics::lessonModalAction(Text kitName, int lesson, Text action) {
    lessonEvent("lesson_modal_action", kitName, lesson).set("action", action).send();
}

// For kit "Trap", lesson 2, score 90, 3 stars and "easy", the event carries kit_name "Trap",
// lesson_number "2", score 90, star_number 3 and difficulty "easy". Score and stars are passed as
// integers, unlike the lesson number.
void KRVAnalytics::lessonFinished(Text kitName, int lesson, int score, int stars, Text difficulty) {
    lessonEvent("lesson_finished", kitName, lesson)
        .set("score", score)
        .set("star_number", stars)
        .set("difficulty", difficulty)
        .send();
}

void KRVAnalytics::lessonFinishedAction(Text kitName, int lesson, Text action, Text difficulty) {
    lessonEvent("lesson_finished_action", kitName, lesson).set("action", action).set("difficulty", difficulty).send();
}

void KRVAnalytics::lessonSelected(Text kitName, int lesson, int stars) {
    lessonEvent("lesson_selected", kitName, lesson).set("star_number", stars).send();
}

// Sends the same event name as the overload with stars, so reports tell the two apart by their
// parameters: "action" here, "star_number" there.
void KRVAnalytics::lessonSelected(Text kitName, Text action, int lesson) {
    lessonEvent("lesson_selected", kitName, lesson).set("action", action).send();
}

void KRVAnalytics::classOpened(Text kitName) {
    kitEvent("class_opened", kitName).send();
}

void KRVAnalytics::classAudioPreview(Text kitName, Text origin) {
    kitEvent("class_audio_preview", kitName).set("origin", origin).send();
}

void KRVAnalytics::classFinished(Text kitName, Text difficulty) {
    kitEvent("class_finished", kitName).set("difficulty", difficulty).send();
}

void KRVAnalytics::classFinishedKitSelected(Text kitName, Text difficulty) {
    kitEvent("class_finished_kit_selected", kitName).set("difficulty", difficulty).send();
}

void KRVAnalytics::classFinishedAction(Text kitName, Text action) {
    kitEvent("class_finished_action", kitName).set("action", action).send();
}

void KRVAnalytics::unlockKitModalShowed(Text kitName, Text origin) {
    kitEvent("unlock_kit_modal_showed", kitName).set("origin", origin).send();
}

// KRVFactory sends this with "watch_rewarded" once the reward is earned and with "close" when the
// modal is closed.
void KRVAnalytics::unlockKitModalAction(Text kitName, Text origin, Text action) {
    kitEvent("unlock_kit_modal_action", kitName).set("origin", origin).set("action", action).send();
}

void KRVAnalytics::kitReturned(Text kitName) {
    kitEvent("kit_returned", kitName).send();
}

void KRVAnalytics::pageSelected(Text page) {
    VLAnalyticsEvent("page_selected").set("page", page).send();
}

void KRVAnalytics::menuTabAction(Text action) {
    VLAnalyticsEvent("menu_tab_action").set("action", action).send();
}

void KRVAnalytics::socialMedia(Text mediaName) {
    VLAnalyticsEvent("social_media").set("media_name", mediaName).send();
}
