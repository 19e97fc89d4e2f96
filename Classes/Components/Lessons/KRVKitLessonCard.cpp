/*
 * Fills a card with one lesson of a kit and opens that lesson when its button is clicked.
 * `setLesson` stores the kit, its lessons and the index, then shows the pads, stars and precision
 * for that index. `setStatus` chooses the button's title and decides whether `open` does anything.
 * A new card is disabled and has no lesson, so its button has no effect until both were called.
 */
#include "Components/Lessons/KRVKitLessonCard.h"

#include "Components/Lessons/KRVPadsIndicator.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Misc/VLLocalization.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "engine/Director.h"

using Progress = KRVKitLessonUtils;

void KRVKitLessonCard::onConstruct() {
    VLFairyComponent::onConstruct();
    VLLocalization::localize(this, "titleBest", "app.class.best");
    bindClick("btnPlay", [this] { open(); });
}

void KRVKitLessonCard::setLesson(KRVKit* kit, std::shared_ptr<KRVKitLesson> kitLesson, unsigned index) {
    kit_ = kit;
    kitLesson_ = std::move(kitLesson);
    index_ = index;
    // One indicator for each page; an item that lacks either is accepted.
    for (const auto& [name, page] : {std::pair{"padsInfoA", VLPage::A}, {"padsInfoB", VLPage::B}}) {
        if (auto* indicator = findChild<KRVPadsIndicator>(name, false))
            indicator->setLesson(kitLesson_->getLesson(index), page);
    }
    // The index counts from 0, the title from 1.
    setChildText("titleLesson", VLLocalization::get("app.class.lesson_x", {std::to_string(index + 1)}));
    VLFairyUtils::setControllerIndex(findChild<ui::Component>("stars", false), "stars",
                                     Progress::getLessonsStars(kit, index));
    setChildText("percentual.titleNumber",
                 std::to_string(Progress::toPercent(Progress::getLessonPrecision(kit, index))) + " %");
}

void KRVKitLessonCard::setStatus(Status status) {
    // Indexed by `Status`, so the order must match the enum and a new status needs a title here.
    static constexpr const char* Titles[] = {"app.class.play", "app.class.replay", "app.general.disabled"};
    status_ = status;
    setControllerIndex("status", static_cast<int>(status));
    VLLocalization::localize(this, "btnPlay.title", Titles[static_cast<int>(status)], true);
}

void KRVKitLessonCard::open() {
    if (status_ == Status::Disabled || !kitLesson_)
        return;
    // The index is reported from 0: the card titled as lesson 1 sends 0.
    KRVAnalytics::lessonSelected(kit_->getName(), status_ == Status::Play ? "play" : "replay",
                                 static_cast<int>(index_));
    // The lesson is handed over before the scenes are popped, as popping may take away the one
    // that holds this card.
    KRVPadsScene::shared()->openLesson(kitLesson_, index_, true);
    engine::Director::shared()->popToRootScene();
}
