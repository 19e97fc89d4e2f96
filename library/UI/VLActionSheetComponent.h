#pragma once

#include "Fairy/VLFairyComponent.h"

class VLActionSheetComponent;
class VLBaseScene;

struct VLActionSheetButton {
    std::string title;
    VLClickHandler action;
};

struct VLActionSheetParams : VLFairyComponentParams {
    /// One button each, from top to bottom.
    std::vector<VLActionSheetButton> entries;
    std::function<void(VLActionSheetComponent*)> onClose;
};

/// A short list of choices that slides up from the bottom of the screen, shown once:
/// `VLActionSheetComponent::create()->show(params)`.
class VLActionSheetComponent : public VLFairyComponent {
public:
    /// Autoreleased; null when the package item is missing.
    static VLActionSheetComponent* create();

    /// Over the running scene; does nothing when that is no `VLBaseScene`.
    void show(const VLActionSheetParams& params);
    void close();

protected:
    void onConstruct() override;

private:
    void addRows(const std::vector<VLActionSheetButton>& entries);
    void slideIn(const VLBaseScene& scene);

    ui::Object* panel_ = nullptr;
};
