#pragma once

#include <memory>

class KRVKitLesson;

namespace events {

/// Asks the play screen to open and start a lesson.
struct OnLessonSelected {
    /// Where closing the lesson leads back to.
    enum class Origin { KitLessons, KitList };

    std::shared_ptr<KRVKitLesson> lesson;
    unsigned lessonIndex = 0;
    Origin origin = Origin::KitLessons;
};

} // namespace events
