#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Misc/VLLifetime.h"
#include "Models/VLUserKit.h"

namespace ui {
class List;
}
class VLInputTextButton;
class VLKitComponent;
class VLKitEditorPad;

/// The kit editor's save form. Saving renders every pad into a sound file of the kit's own, stores the kit and
/// hands it to the strategy's `onKitCreated`. When a pad cannot be rendered the stored kit stays as it was.
class VLSaveKitComponent : public VLFairyComponent {
public:
    /// The kit's pads are `VLKitEditorPad`s. It stays the editor's: what is stored is a copy.
    void setUserKit(VLUserKit* kit, bool editing);
    void updateKitComponent();
    void saveKit();
    bool isSaving() const { return saving_; }

protected:
    void onConstruct() override;

private:
    void linkInput(VLInputTextButton* input, int maxCharacters, const std::string& labelKey);
    void linkColorList();
    void selectColorItem();

    void processPad(int index, const VLKitEditorPad& pad);
    void onPadProcessed(bool rendered);
    bool installFiles();
    /// Whatever else the kit's folder holds goes on to the new one.
    bool stageOtherFiles(const std::string& folder) const;
    /// False when the kit's record could not be stored.
    bool finishSave();
    std::string getSoundPath(int index) const;

    VLInputTextButton* nameInput_ = nullptr;
    VLInputTextButton* musicInput_ = nullptr;
    VLInputTextButton* authorInput_ = nullptr;
    ui::List* colorList_ = nullptr;
    VLKitComponent* preview_ = nullptr;
    engine::RefPtr<VLUserKit> kit_;
    engine::Color3 color_;
    bool editing_ = false;
    bool saving_ = false;
    bool allRendered_ = true;
    std::size_t convertedCount_ = 0;
    VLLifetime lifetime_;
};
