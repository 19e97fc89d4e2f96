/*
 * Declares the static calls through which screens report to analytics; the class holds no state.
 */
#pragma once

#include <string>

/// The product's named analytics events, so that every screen sends them alike. `lesson` is the lesson's index.
class KRVAnalytics {
public:
    using Text = const std::string&;

    // With no instances to make, the functions are called on the class itself.
    KRVAnalytics() = delete;

    /// Sets a user property and sends no event.
    static void setCurrentKit(Text kitName);

    static void firstGuideStarted();
    static void firstGuideSkipped();
    static void firstGuideCompleted();

    // Lesson calls take the kit's name as well, since the lesson number alone does not tell which
    // kit it belongs to.
    static void lessonListenPressed(Text kitName, int lesson);
    static void lessonListenStarted(Text kitName, int lesson);
    static void lessonListenFinished(Text kitName, int lesson);
    static void lessonPlayPressed(Text kitName, int lesson);
    static void lessonPlayStarted(Text kitName, int lesson);
    static void lessonPlayFinished(Text kitName, int lesson);
    static void lessonLeftPressed(Text kitName, int lesson, Text action);
    static void lessonModalShowed(Text kitName, int lesson);
    static void lessonModalAction(Text kitName, int lesson, Text action);
    static void lessonFinished(Text kitName, int lesson, int score, int stars, Text difficulty);
    static void lessonFinishedAction(Text kitName, int lesson, Text action, Text difficulty);
    static void lessonSelected(Text kitName, int lesson, int stars);
    // The overloads differ in the type of the second argument: (kit, 2, 3) means lesson 2 with 3
    // stars, while (kit, "play", 3) means the action "play" on lesson 3.
    static void lessonSelected(Text kitName, Text action, int lesson);

    static void classOpened(Text kitName);
    static void classAudioPreview(Text kitName, Text origin);
    static void classFinished(Text kitName, Text difficulty);
    static void classFinishedKitSelected(Text kitName, Text difficulty);
    static void classFinishedAction(Text kitName, Text action);

    // KRVFactory::createKitUnlockModal calls this after the modal has been made, so a failed
    // creation is not reported.
    static void unlockKitModalShowed(Text kitName, Text origin);
    static void unlockKitModalAction(Text kitName, Text origin, Text action);

    static void kitReturned(Text kitName);
    static void pageSelected(Text page);
    static void menuTabAction(Text action);
    static void socialMedia(Text mediaName);
};
