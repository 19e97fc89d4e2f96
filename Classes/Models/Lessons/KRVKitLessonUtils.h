#pragma once

#include <cstdint>

class VLKit;

/// The user's progress through the lessons, kept in the user data. Writes are saved at once; removals are not.
/// Engine thread only.
class KRVKitLessonUtils {
public:
    /// The least precision that passes a lesson and earns its first star.
    static constexpr float PassPrecision = 0.5f;
    static constexpr int MaxStars = 3;

    KRVKitLessonUtils() = delete;

    /// The best precision of a lesson, 0 to 1; 0 when it was never played.
    static float getLessonPrecision(const VLKit* kit, unsigned lessonIndex);
    static void setLessonPrecision(const VLKit* kit, unsigned lessonIndex, float precision);

    /// One more than the index of the furthest lesson passed, which is the index of the lesson to play next.
    static int getHighestLesson(const VLKit* kit);
    static void setHighestLesson(const VLKit* kit, int lesson);

    /// A precision as the whole percentage that the user is shown.
    static int toPercent(float precision) { return static_cast<int>(precision * 100); }

    static int getStars(float precision);
    /// The stars of all the lessons below the highest.
    static int getStars(const VLKit* kit);
    static int getLessonsStars(const VLKit* kit, unsigned lessonIndex);
    static bool isCompleted(const VLKit* kit, unsigned lessonIndex) { return getLessonsStars(kit, lessonIndex) > 0; }
    static void deleteAllLessonsFromKit(const VLKit* kit);

    /// How many lessons were passed for the first time, over all kits.
    static std::int64_t getNumLecturesCompleted();
    static void completedLecture();
    static bool isFirstLesson() { return getNumLecturesCompleted() == 0; }

    static bool shouldIntroduceSchoolMode();
    static void markSchoolModeAsIntroduced();
    static bool shouldSuggestSchoolMode();
    static void setShouldSuggestSchoolMode(bool suggest);

    /// The marks of the guides that run over a lesson, by the guide's number.
    static bool hasCompletedGuidePhase(int guide);
    static void setCompletedGuidePhase(int guide);
    static void setCompletedMenuGuide();
};
