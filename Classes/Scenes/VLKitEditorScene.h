#pragma once

#include "Components/Editor/VLKitEditorPadComponent.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLLifetime.h"
#include "Models/VLUserKit.h"
#include "Scenes/VLPadsBaseScene.h"

class VLDeviceSound;
class VLDeviceSoundListComponent;
class VLFileEditorComponent;
class VLMemoryPlayer;
class VLPadEditorComponent;
class VLRecMicComponent;
class VLSaveKitComponent;

/// The defaults describe the shipped package.
struct VLKitEditorSceneParams : VLBaseSceneParams {
    VLKitEditorSceneParams();

    /// The kit to start from; null for a new one.
    engine::RefPtr<VLPadsKit> kit;
    std::string recordingsListPath = "menu.listMyRec";
    std::string saveKitComponentName = "saveForm";
};

/// Builds a user kit, or edits one that has not been shared. A concrete editor fills `cells_`.
/// Engine thread only.
class VLKitEditorScene : public VLPadsBaseScene {
public:
    using Cell = VLKitEditorPadComponent;

    VLKitEditorScene();
    ~VLKitEditorScene() override;

    /// False when `params` are not `VLKitEditorSceneParams`, or there is no cell.
    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;
    std::vector<std::string> getDependenciesPackagesNames() const override { return {"MenuScene"}; }
    VLCustomComponents getCustomComponents() override;
    /// While a save runs, so that the back key does not close the scene.
    bool isRoot() const override;
    /// Asks first when there are changes.
    void closeScene() override;

    virtual void selectPad(Cell* cell);
    /// Gives the selected cell that sound, whole.
    void addFile(const VLDeviceSound* sound);
    /// Opens the trim editor on a file. `source` is reported to analytics unless it is empty.
    void showFileEditor(const std::string& path, const std::string& source);
    /// Opens it on the selected pad, or closes it.
    void showFileEditor(bool show);
    bool isEditingPad() const;
    void showMenu();
    void showDeviceSounds();
    std::string getTempPathForSelectedComponent() const;

protected:
    virtual void linkComponents();
    /// Fills `cells_`, numbers them, and binds their presses to `selectPad`.
    virtual void populatePadsAndListeners() {}
    virtual void onPadSelected();
    virtual void openSaveKit();
    virtual VLKitEditorPad* createNewPad() { return engine::create<VLKitEditorPad>(); }
    virtual void loadPads();
    virtual void showPadEditorAndLoadPlayer();
    /// False when the selected cell has no pad.
    virtual bool playSelectedPad();
    virtual void onMenuControllerChanged();

    /// Children of the view.
    std::vector<Cell*> cells_;

private:
    void setUpKit();
    void linkPadEditor();
    void linkFileEditor();
    void showKitSounds(VLKit* kit);
    void showSounds(const std::vector<engine::RefPtr<VLDeviceSound>>& sounds, const std::string& source,
                    std::function<void(VLDeviceSound*)> onChosen);
    void setPadComponent(VLKitEditorPad* pad, Cell* cell);
    void removeSelectedPad();
    void loadPlayer(const std::string& path);
    void stopPlayer();
    void dropPlayer();
    void silenceSources();
    std::string freeTempPath();

    void focusOnPad(Cell* cell);
    void disableFocus();
    void makeDifferentPadsFileUnavailable(const std::string& path);
    void updateButtons();

    engine::RefPtr<VLUserKit> userKit_;
    std::shared_ptr<VLMemoryPlayer> player_;
    /// Empty while the player holds no sound.
    std::string loadedPath_;
    Cell* selected_ = nullptr;
    ui::Controller* menuPage_ = nullptr;
    ui::Controller* editorPage_ = nullptr;
    VLSaveKitComponent* saveForm_ = nullptr;
    VLDeviceSoundListComponent* deviceSounds_ = nullptr;
    VLPadEditorComponent* padEditor_ = nullptr;
    VLFileEditorComponent* fileEditor_ = nullptr;
    VLRecMicComponent* microphone_ = nullptr;
    ui::Object* deleteButton_ = nullptr;
    bool loading_ = false;
    bool editing_ = false;
    int changes_ = 0;
    VLEventTokens tokens_;
    VLLifetime lifetime_;
};
