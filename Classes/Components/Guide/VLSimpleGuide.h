#pragma once

#include "Components/Guide/VLBaseGuide.h"
#include "Misc/VLLifetime.h"

class VLGuideAnimationComponent;
class VLGuideMessageComponent;

/// Shows a guide's steps as a message box or a travelling hand, over a layer that frames each step's target.
class VLSimpleGuide : public VLBaseGuide {
public:
    explicit VLSimpleGuide(VLPadsScene* scene);
    ~VLSimpleGuide() override;

protected:
    void willShowStep(std::size_t index) override;
    void didShow() override;
    void willFinish() override;

private:
    void initComponents();

    engine::RefPtr<ui::Component> highlight_;
    // The highlight's children.
    ui::Object* fakeButton_ = nullptr;
    VLGuideMessageComponent* messageBox_ = nullptr;
    VLGuideAnimationComponent* hand_ = nullptr;
    VLLifetime lifetime_;
};
