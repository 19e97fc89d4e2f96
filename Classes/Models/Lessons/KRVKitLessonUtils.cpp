#include "Models/Lessons/KRVKitLessonUtils.h"

#include "Misc/VLUserData.h"
#include "Models/VLKit.h"

#include <algorithm>

namespace {

constexpr const char* LecturesKey = "numLectures";
constexpr const char* IntroducedKey = "hasIntroducedSchoolMode";
constexpr const char* SuggestKey = "shouldSuggestSchoolMode";
constexpr const char* MenuGuideKey = "menuLessonGuideShown";

/// The least precision for one, two and three stars.
constexpr float StarPrecisions[] = {KRVKitLessonUtils::PassPrecision, 0.65f, 0.9f};

std::string precisionKey(const VLKit* kit, unsigned lessonIndex) {
    return "lesson_" + std::to_string(lessonIndex) + "_" + kit->getId() + "_best_precision";
}

std::string highestLessonKey(const VLKit* kit) {
    return "highest_lesson_" + kit->getId();
}

std::string guideKey(int guide) {
    return "lessonGuideShown" + std::to_string(guide);
}

} // namespace

float KRVKitLessonUtils::getLessonPrecision(const VLKit* kit, unsigned lessonIndex) {
    return VLUserData::shared()->getFloat(precisionKey(kit, lessonIndex), 0);
}

void KRVKitLessonUtils::setLessonPrecision(const VLKit* kit, unsigned lessonIndex, float precision) {
    VLUserData::shared()->setFloat(precisionKey(kit, lessonIndex), precision, true);
}

int KRVKitLessonUtils::getHighestLesson(const VLKit* kit) {
    return VLUserData::shared()->getInt(highestLessonKey(kit), 0);
}

void KRVKitLessonUtils::setHighestLesson(const VLKit* kit, int lesson) {
    VLUserData::shared()->setInt(highestLessonKey(kit), lesson, true);
}

int KRVKitLessonUtils::getStars(float precision) {
    return static_cast<int>(std::count_if(std::begin(StarPrecisions), std::end(StarPrecisions),
                                          [precision](float least) { return precision >= least; }));
}

int KRVKitLessonUtils::getStars(const VLKit* kit) {
    int stars = 0;
    for (int index = 0, highest = getHighestLesson(kit); index < highest; ++index)
        stars += getLessonsStars(kit, index);
    return stars;
}

int KRVKitLessonUtils::getLessonsStars(const VLKit* kit, unsigned lessonIndex) {
    return getStars(getLessonPrecision(kit, lessonIndex));
}

void KRVKitLessonUtils::deleteAllLessonsFromKit(const VLKit* kit) {
    for (int index = 0, highest = getHighestLesson(kit); index <= highest; ++index)
        VLUserData::shared()->remove(precisionKey(kit, index));
    VLUserData::shared()->remove(highestLessonKey(kit));
}

std::int64_t KRVKitLessonUtils::getNumLecturesCompleted() {
    return VLUserData::shared()->getInt64(LecturesKey, 0);
}

void KRVKitLessonUtils::completedLecture() {
    VLUserData::shared()->setInt64(LecturesKey, getNumLecturesCompleted() + 1, true);
}

bool KRVKitLessonUtils::shouldIntroduceSchoolMode() {
    return !VLUserData::shared()->getBool(IntroducedKey, false);
}

void KRVKitLessonUtils::markSchoolModeAsIntroduced() {
    VLUserData::shared()->setBool(IntroducedKey, true, true);
}

bool KRVKitLessonUtils::shouldSuggestSchoolMode() {
    return VLUserData::shared()->getBool(SuggestKey, false);
}

void KRVKitLessonUtils::setShouldSuggestSchoolMode(bool suggest) {
    VLUserData::shared()->setBool(SuggestKey, suggest, true);
}

bool KRVKitLessonUtils::hasCompletedGuidePhase(int guide) {
    return VLUserData::shared()->getBool(guideKey(guide), false);
}

void KRVKitLessonUtils::setCompletedGuidePhase(int guide) {
    VLUserData::shared()->setBool(guideKey(guide), true, true);
}

void KRVKitLessonUtils::setCompletedMenuGuide() {
    VLUserData::shared()->setBool(MenuGuideKey, true, true);
}
