/*
 * Finds the header's children once, at construction, and keeps plain pointers to them for the
 * getters to return. The params name nearly all of them, while the tutorial slider and the
 * show-more button have names fixed in the code.
 */
#include "Components/VLHeaderComponent.h"

#include "Components/VLRecordButtonComponent.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

void VLHeaderComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& names = params<VLHeaderComponentParams>();
    with(names.kitNameFieldName, kitName_);
    with(names.recordButtonName, record_);
    with(names.tutorialButtonName, tutorial_);
    with(names.playTutorialButtonName, playTutorial_);
    with(names.youtubeButtonName, youtube_);
    with(names.editKitButtonName, editKit_);
    with(names.resetLessonButtonName, resetLesson_);
    with(names.shareKitButtonName, shareKit_);
    with(names.menuButtonName, menu_);
    with("sliderTutorial", tutorialSlider_);
    with("n13", showMore_);
}
