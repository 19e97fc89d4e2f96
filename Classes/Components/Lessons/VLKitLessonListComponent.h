#pragma once

#include "Components/Lessons/VLSoundtrackToggle.h"
#include "Components/VLKitListComponent.h"

class VLGuide;
class VLPopUpComponent;

struct VLKitLessonListComponentParams : VLKitListComponentParams {
    bool showsMenuGuide = false;
    /// Whether a tap on a cell's preview plays the soundtrack.
    bool wiresPreviews = true;
    /// For analytics.
    std::string origin;
};

/// A list of kits to learn, whose cells preview their soundtracks.
class VLKitLessonListComponent : public VLKitListComponent {
public:
    VLKitLessonListComponent();
    ~VLKitLessonListComponent() override;

    /// Starts the kit's soundtrack, looping, or stops it when it is playing.
    void playKit(KRVKit* kit);
    void stopPlayer() { soundtrack_.stop(); }
    void setSelectedKit(VLKit* kit);

protected:
    void onConstruct() override;
    void onEnter() override;
    void onExit() override;
    void onItemSelected(ui::EventContext& context) override;
    void renderListItem(int index, ui::Object* object) override;

private:
    void showLessonGuide();
    void advanceGuide();

    VLSoundtrackToggle soundtrack_;
    engine::RefPtr<VLKit> selectedKit_;
    engine::RefPtr<VLPopUpComponent> infoPopUp_;
    std::unique_ptr<VLGuide> guide_;
};
