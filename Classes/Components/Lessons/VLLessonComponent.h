/*
 * Declares a list row that setLesson() can fill again for another lesson.
 */
#pragma once

#include "Fairy/VLFairyComponent.h"

class KRVKitLesson;

struct VLLessonComponentParams : VLFairyComponentParams {
    // A path to which setLesson() appends the label's name, such as ".title".
    std::string buttonName;
    std::string titleName;
};

/// One row of a `VLLessonListComponent`.
class VLLessonComponent : public VLFairyComponent {
public:
    void setLesson(const std::shared_ptr<KRVKitLesson>& kitLesson, unsigned index);

protected:
    void onConstruct() override;
};
