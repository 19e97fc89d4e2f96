#pragma once

#include "Fairy/VLFairyComponent.h"

namespace ui {
class List;
}
class KRVKitLesson;

struct VLLessonListComponentParams : VLFairyComponentParams {
    std::string listName;
    /// Not called for a lesson that is still locked.
    std::function<void(const std::shared_ptr<KRVKitLesson>&, unsigned index)> onLessonSelected;
};

/// A kit's lessons, as `VLLessonComponent` rows.
class VLLessonListComponent : public VLFairyComponent {
public:
    /// Scrolls to the lesson to play next.
    void setKit(std::shared_ptr<KRVKitLesson> kitLesson);

protected:
    void onConstruct() override;

private:
    void select(int index);

    ui::List* list_ = nullptr;
    std::shared_ptr<KRVKitLesson> kitLesson_;
};
