#pragma once

#include "Components/Lessons/VLPreviewKitLessonComponent.h"
#include "Components/VLKitComponent.h"

struct VLKitLessonComponentParams : VLKitComponentParams {
    std::string highestLessonPath;
    std::string lessonCountPath;
    std::string starsPath;
    std::string maxStarsPath;
    std::string difficultyPath;
    std::string previewPath;
    bool letsPreviewClicksThrough = true;
};

/// A kit's cell with the user's progress through its lessons, and a preview.
class VLKitLessonComponent : public VLKitComponent {
public:
    void setKit(VLKit* kit) override;
    void setSelected(bool selected);
    void setStatus(VLPreviewKitLessonComponent::Status status);
    void setPlaySoundtrackHandler(VLPreviewKitLessonComponent::PlayHandler handler);
    /// The preview takes this from the kit.
    void setDownloaded(bool) {}
    /// Null when the params name none.
    VLPreviewKitLessonComponent* getPreviewComponent() const { return preview_; }

protected:
    void onConstruct() override;

private:
    VLPreviewKitLessonComponent* preview_ = nullptr;
};
