/*
 * Fills a kit's page from its lesson data: titles, the lesson list, and progress as pairs of
 * reached and total.
 */
#include "Components/Lessons/VLKitLessonScreenComponent.h"

#include "Components/Lessons/VLLessonListComponent.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/VLPadsKit.h"

void VLKitLessonScreenComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    bindClick("btnBack", [this] {
        // Runs a copy, so the action may replace backAction_ or release this page while it is
        // still executing.
        if (const auto action = backAction_)
            action();
    });
}

void VLKitLessonScreenComponent::setKitLesson(const std::shared_ptr<KRVKitLesson>& kitLesson) {
    const VLKit* kit = kitLesson->getKit();
    const std::size_t count = kitLesson->getLessons().size();
    setChildText("textTitle", kit->getName());
    setChildText("subtitle", kit->getAuthorName());
    if (auto* list = findChild<VLLessonListComponent>("n8", false))
        list->setKit(kitLesson);
    // The zero-based index of the furthest open lesson equals the number of lessons before it: 3
    // means that lessons 1 to 3 are behind the user.
    setChildText("n5.title", std::to_string(KRVKitLessonUtils::getHighestLesson(kit)));
    setChildText("n5.n32", std::to_string(count));
    setChildText("n6.title", std::to_string(KRVKitLessonUtils::getStars(kit)));
    setChildText("n6.n32", std::to_string(KRVKitLessonUtils::MaxStars * count));
}
