/*
 * Shows a kit's lessons in a virtual list and reports taps on those already open. setKit() stores
 * the lessons that both the row renderer and select() read, so it has to come before either is
 * used.
 */
#include "Components/Lessons/VLLessonListComponent.h"

#include "Components/Lessons/VLLessonComponent.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/VLPadsKit.h"
#include "ui/EventContext.h"
#include "ui/List.h"

void VLLessonListComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    list_ = findChild<ui::List>(params<VLLessonListComponentParams>().listName);
    list_->setVirtual();
    list_->setItemRenderer([this](int index, ui::Object* row) {
        if (auto* lesson = row->as<VLLessonComponent>())
            lesson->setLesson(kitLesson_, static_cast<unsigned>(index));
    });
    list_->addEventListener(ui::UIEvent::ItemClick,
                            [this](ui::EventContext& context) { select(list_->getItemIndex(context.getItem())); });
}

void VLLessonListComponent::setKit(std::shared_ptr<KRVKitLesson> kitLesson) {
    // Stored before the item count is set, because the renderer dereferences it.
    kitLesson_ = std::move(kitLesson);
    const auto count = static_cast<int>(kitLesson_->getLessons().size());
    list_->setItemCount(count);
    // The highest lesson is limited to the last row: with 10 lessons, a value of 10 scrolls to
    // index 9.
    list_->scrollToItem(std::min(KRVKitLessonUtils::getHighestLesson(kitLesson_->getKit()), count - 1));
}

void VLLessonListComponent::select(int index) {
    const auto& onSelected = params<VLLessonListComponentParams>().onLessonSelected;
    // Rejects a negative index and lessons beyond the highest one reached; that one itself may be
    // played.
    if (onSelected && index >= 0 && index <= KRVKitLessonUtils::getHighestLesson(kitLesson_->getKit()))
        onSelected(kitLesson_, static_cast<unsigned>(index));
}
