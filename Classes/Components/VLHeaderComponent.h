/*
 * Declares a header that finds its children when it is constructed and hands them out through
 * getters. It adds no listeners of its own, so what a button does is up to the code that asks for
 * it.
 */
#pragma once

#include "Fairy/VLFairyComponent.h"

namespace ui {
class Button;
class Slider;
class Text;
} // namespace ui
class VLRecordButtonComponent;

// Holds child names only. The tutorial slider and the show-more button have no entry, because
// `onConstruct` looks them up by fixed names.
struct VLHeaderComponentParams : VLFairyComponentParams {
    std::string kitNameFieldName;
    std::string tutorialButtonName;
    std::string playTutorialButtonName;
    std::string editKitButtonName;
    std::string resetLessonButtonName;
    std::string recordButtonName;
    std::string youtubeButtonName;
    std::string shareKitButtonName;
    std::string menuButtonName;
};

/// The play screen's header. Each getter gives null when its child is not named or not there.
class VLHeaderComponent : public VLFairyComponent {
public:
    ui::Text* getKitNameTextField() const { return kitName_; }
    VLRecordButtonComponent* getRecordButton() const { return record_; }
    ui::Button* getTutorialButton() const { return tutorial_; }
    ui::Button* getPlayTutorialButton() const { return playTutorial_; }
    ui::Button* getYoutubeButton() const { return youtube_; }
    ui::Button* getEditKitButton() const { return editKit_; }
    ui::Button* getResetLessonButton() const { return resetLesson_; }
    ui::Button* getShareKitButton() const { return shareKit_; }
    ui::Button* getMenuButton() const { return menu_; }
    ui::Slider* getTutorialSlider() const { return tutorialSlider_; }
    ui::Button* getShowMoreButton() const { return showMore_; }

protected:
    void onConstruct() override;

private:
    // These pointers are null until `onConstruct` has run, so a getter called earlier gives null
    // as well. They hold no reference, so they are valid only while the children live.
    ui::Text* kitName_ = nullptr;
    VLRecordButtonComponent* record_ = nullptr;
    ui::Button* tutorial_ = nullptr;
    ui::Button* playTutorial_ = nullptr;
    ui::Button* youtube_ = nullptr;
    ui::Button* editKit_ = nullptr;
    ui::Button* resetLesson_ = nullptr;
    ui::Button* shareKit_ = nullptr;
    ui::Button* menu_ = nullptr;
    ui::Slider* tutorialSlider_ = nullptr;
    ui::Button* showMore_ = nullptr;
};
