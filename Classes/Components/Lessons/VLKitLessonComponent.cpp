/*
 * Adds lesson progress to a kit's cell and passes status, selection and the play handler on to a
 * preview. The preview is looked up once on construction, and the params name the place of each
 * text. `setKit` lets the base fill its part first, then writes the lesson figures and gives the
 * preview the same kit.
 */
#include "Components/Lessons/VLKitLessonComponent.h"

#include "Components/KRVLocalizationHelper.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"

void VLKitLessonComponent::onConstruct() {
    VLKitComponent::onConstruct();
    const auto& own = params<VLKitLessonComponentParams>();
    // Unless the params let clicks through, they stop at the preview and do not reach the cell
    // around it.
    if (with(own.previewPath, preview_))
        preview_->stopPropagationOnClick(!own.letsPreviewClicksThrough);
}

void VLKitLessonComponent::setKit(VLKit* record) {
    VLKitComponent::setKit(record);
    // For null or another type of kit just the base's part changes; the lesson texts and the
    // preview keep what they had.
    auto* kit = dynamic_cast<KRVKit*>(record);
    if (!kit)
        return;
    const auto& own = params<VLKitLessonComponentParams>();
    setChildText(own.highestLessonPath, std::to_string(KRVKitLessonUtils::getHighestLesson(kit)));
    setChildText(own.lessonCountPath, std::to_string(kit->getNumberOfLessons()));
    setChildText(own.starsPath, std::to_string(KRVKitLessonUtils::getStars(kit)));
    // Multiplied in 64 bits, so a large number of lessons cannot overflow the product.
    setChildText(own.maxStarsPath,
                 std::to_string(std::int64_t{KRVKitLessonUtils::MaxStars} * kit->getNumberOfLessons()));
    setChildText(own.difficultyPath, KRVLocalizationHelper::localizeDifficulty(kit->getDifficulty()));
    if (preview_)
        preview_->setKit(kit);
}

void VLKitLessonComponent::setSelected(bool selected) {
    VLFairyUtils::setControllerIndex(preview_, "selected", selected);
}

void VLKitLessonComponent::setStatus(VLPreviewKitLessonComponent::Status status) {
    // Without a preview the status is dropped, not kept for later.
    if (preview_)
        preview_->setStatus(status);
}

void VLKitLessonComponent::setPlaySoundtrackHandler(VLPreviewKitLessonComponent::PlayHandler handler) {
    if (preview_)
        preview_->setPlaySoundtrackHandler(std::move(handler));
}
