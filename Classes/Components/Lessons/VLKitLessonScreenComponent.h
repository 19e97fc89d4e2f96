#pragma once

#include "Fairy/VLFairyComponent.h"

class KRVKitLesson;

/// A page with a kit's name, the user's progress in it, and its `VLLessonListComponent` "n8".
class VLKitLessonScreenComponent : public VLFairyComponent {
public:
    void setKitLesson(const std::shared_ptr<KRVKitLesson>& kitLesson);
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

protected:
    void onConstruct() override;

private:
    std::function<void()> backAction_;
};
