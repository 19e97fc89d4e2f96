#pragma once

#include "Components/Lessons/KRVKitLessonCard.h"
#include "Misc/VLLifetime.h"
#include "Scenes/VLPadsBaseScene.h"

namespace ui {
class List;
}

/// Lists a kit's lessons over the play screen, with the user's progress through them.
class KRVKitLessonsScene : public VLPadsBaseScene {
public:
    /// Autoreleased; null for a null kit.
    static KRVKitLessonsScene* createFor(KRVKit* kit);

    ~KRVKitLessonsScene() override;

    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;
    std::string getPackageName() const override { return "MenuNew"; }
    std::string getPackagePath() const override { return "fairy/krv/"; }
    std::string getViewName() const override { return "componentLessonScreen"; }
    VLCustomComponents getCustomComponents() override;

    /// Shows the kit, and its lessons once they have loaded.
    void setKit(KRVKit* kit);
    KRVKitLessonCard::Status getStatusOfLesson(int index) const;

private:
    void showCounter(const std::string& name, int value, std::int64_t max);
    void showLessons(std::shared_ptr<KRVKitLesson> kitLesson);
    void showError(const std::string& message);
    void itemRenderer(int index, ui::Object* object);

    bool loading_ = true;
    engine::RefPtr<KRVKit> kit_;
    std::shared_ptr<KRVKitLesson> kitLesson_;
    ui::List* list_ = nullptr;
    VLLifetime lifetime_;
};
