#pragma once

#include "Components/Lessons/VLSoundtrackToggle.h"
#include "Components/VLCategoryKitListComponent.h"

struct KRVCategoryLessonKitListComponentParams : VLCategoryKitListComponentParams {
    /// When given, each list adds a hook that stops its preview, and that may outlive it.
    std::shared_ptr<std::vector<std::function<void()>>> stopHooks;
};

/// A category's kits, as lesson cells that preview their soundtracks.
class KRVCategoryLessonKitListComponent : public VLCategoryKitListComponent {
public:
    void playKit(KRVKit* kit) { soundtrack_.toggle(kit); }

protected:
    void onConstruct() override;
    void renderListItem(int index, ui::Object* object) override;

private:
    VLSoundtrackToggle soundtrack_{[this] { refreshList(); }};
    VLLifetime lifetime_;
};
