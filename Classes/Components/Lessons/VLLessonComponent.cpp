/*
 * Turns one lesson of a kit and the user's stored progress into the look of a list row.
 * setLesson() writes every part unconditionally, so a row that showed another lesson keeps nothing
 * of it. Whether the lesson is open follows from comparing its index with the highest one reached.
 */
#include "Components/Lessons/VLLessonComponent.h"

#include "Components/Lessons/KRVKitLessonCard.h"
#include "Components/Lessons/KRVPadsIndicator.h"
#include "Misc/VLLocalization.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/VLPadsKit.h"

using Progress = KRVKitLessonUtils;

void VLLessonComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    VLLocalization::localize(this, "percentual.n39", "app.class.best", true);
}

void VLLessonComponent::setLesson(const std::shared_ptr<KRVKitLesson>& kitLesson, unsigned index) {
    const auto& own = params<VLLessonComponentParams>();
    const VLKit* kit = kitLesson->getKit();
    const VLLesson& lesson = kitLesson->getLesson(index);
    const auto highest = static_cast<unsigned>(Progress::getHighestLesson(kit));
    const int stars = Progress::getLessonsStars(kit, index);
    // Indices count from 0 and titles from 1, so index 4 reads as lesson 5.
    const std::vector number{std::to_string(index + 1)};

    // The comparison serves as a page number: 1 for the furthest open lesson, 0 for the others.
    setControllerIndex("backgroundSelect", index == highest);
    setChildText(own.titleName, VLLocalization::get("app.class.lesson_x", number));
    setChildText("percentual.n38",
                 std::to_string(Progress::toPercent(Progress::getLessonPrecision(kit, index))) + " %");
    VLFairyUtils::setControllerIndex(findChild<ui::Component>("stars", false), "stars", stars);
    setControllerIndex("showTime", lesson.isShowtime());
    setChildText("titleShowtime", VLLocalization::get("app.class.showtime_x", number));

    using Status = KRVKitLessonCard::Status;
    // Indexed by the numeric value of Status, so the order here has to follow that enum.
    static constexpr std::pair<const char*, const char*> Labels[] = {
        {".title", "app.class.play"}, {".replay", "app.class.replay"}, {".disabled", "app.general.disabled"}};
    // With highest at 4, index 5 is disabled, index 4 without stars offers play, and index 2 with
    // two stars offers replay. Being locked is tested first, so stars cannot open a lesson.
    const auto status = static_cast<int>(index > highest ? Status::Disabled
                                         : stars > 0     ? Status::Replay
                                                         : Status::Play);
    setControllerIndex("status", status);
    VLLocalization::localize(this, own.buttonName + Labels[status].first, Labels[status].second, true);

    // Both areas are dereferenced unchecked, so the row's layout must contain them.
    KRVPadsIndicator::markPads(*findChild<ui::Component>("padsInfoA"), lesson, VLPage::A);
    KRVPadsIndicator::markPads(*findChild<ui::Component>("padsInfoB"), lesson, VLPage::B);
}
