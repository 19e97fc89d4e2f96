#include "Analytics/VLAnalyticsEvent.h"
#include "Audio/VLMemoryPlayer.h"
#include "Components/Editor/VLColorButton.h"
#include "Components/Editor/VLFileEditorComponent.h"
#include "Components/Editor/VLInputTextButton.h"
#include "Components/Editor/VLPadEditorComponent.h"
#include "Components/Editor/VLRecMicComponent.h"
#include "Components/Editor/VLSaveKitComponent.h"
#include "Components/Menu/KRVKitComponent.h"
#include "Components/Menu/VLRecordingListComponent.h"
#include "Components/VLDeviceSoundComponent.h"
#include "Components/VLKitListComponent.h"
#include "Components/VLKitSelectedEvent.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLExternalLink.h"
#include "Misc/VLString.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/VLDeviceSound.h"
#include "Scenes/VLKitEditorScene.h"
#include "UI/VLLoadComponent.h"
#include "UI/VLRangeSelectionComponent.h"
#include "UI/VLWaveformView.h"
#include "ui/Button.h"
#include "ui/Controller.h"

VLKitEditorSceneParams::VLKitEditorSceneParams() {
    packagePath = "fairy/krv/";
    packageName = "CreateKit";
    translatableItems = {{"title", "app.screen.create_kit.title"},
                         {"btnSave", "app.screen.create_kit.save"},
                         {"menu.btnKits", "app.screen.import_sound.korvo_song"},
                         {"menu.btnUserKits", "app.screen.import_sound.my_kit"},
                         {"menu.btnImportFromPhone", "app.screen.import_sound.library"},
                         {"menu.btnRecordings", "app.general.my_recordings"},
                         {"menu.btnMic", "app.screen.record_sound.title"},
                         {"menu.listKits.nothing.title", "app.screen.import_sound.no_kits"},
                         {"menu.listUserKits.nothing.title", "app.screen.import_sound.no_kits"},
                         {"menu.deviceSounds.nothing.title", "app.screen.import_sound.no_sounds"},
                         {"menu.listMyRec.nothing.title", "app.screen.import_sound.no_sounds"}};
}

VLKitEditorScene::VLKitEditorScene() = default;

VLKitEditorScene::~VLKitEditorScene() {
    VLLoadComponent::hide();
}

VLCustomComponents VLKitEditorScene::getCustomComponents() {
    VLKitListComponentParams kits;
    kits.listName = "listSpFiles";

    KRVKitComponentParams kitRow;
    kitRow.backgroundImagePath = "n18.color";
    kitRow.kitNamePath = "n18.n24";
    kitRow.musicNamePath = "n20";
    kitRow.translatableItems = {{"n19", "app.cell.kit.inspired_by", true}};

    KRVKitComponentParams kitPreview;
    kitPreview.backgroundImagePath = "bkgKitColor";
    kitPreview.kitNamePath = "n27.n27";
    kitPreview.translatableItems = {{"n27.n27", "app.screen.save_kit.kit_name", true}};

    VLFairyComponentParams trim;
    trim.clickBindings = {{"btnBackFiles", lifetime_.guard([this](auto&) { showFileEditor(false); })}};
    trim.translatableItems = {{"title", "app.screen.trim_sound.title"}, {"hint", "app.screen.trim_sound.hint"}};

    VLPadEditorComponentParams pad;
    pad.translatableItems = {{"group", "app.screen.create_kit.group"},
                             {"volume", "app.screen.create_kit.volume"},
                             {"pitch", "app.screen.create_kit.pitch"},
                             {"n66", "app.screen.create_kit.clone"}};

    VLFairyComponentParams form;
    form.translatableItems = {{"title", "app.screen.save_kit.title"},
                              {"titleEditing", "app.screen.save_kit.title_editing"},
                              {"n33", "app.screen.create_kit.save"}};

    VLRecMicComponentParams mic;
    mic.recordingPath = [this] { return freeTempPath(); };
    mic.translatableItems = {{"n48.n49", "app.screen.create_kit.save", true}, {"hint", "app.screen.record_sound.hint"}};
    mic.clickBindings = {{"n48", lifetime_.guard([this](auto&) {
                              // The path is the last take's, so its player must not be taken for this one's.
                              dropPlayer();
                              showFileEditor(getTempPathForSelectedComponent(), "microphone");
                          })}};

    VLDeviceSoundListComponentParams sounds;
    sounds.listName = "list";

    VLDeviceSoundComponentParams sound;
    sound.nameFieldName = "title";
    sound.playButtonName = "btnPlay";
    sound.playingControllerName = "state";
    sound.playingPageName = "playing";
    sound.idlePageName = "idle";

    return {bindItem<VLKitListComponent>("ui://CreateKit/listSpFiles", kits),
            bindItem<KRVKitComponent>("ui://CreateKit/btnKitImport", kitRow),
            bindItem<VLFileEditorComponent>("ui://CreateKit/componentBgSoundEdit", trim),
            bindItem<VLRangeSelectionComponent>("ui://GlobalComponents/SelectionTool"),
            bindItem<KRVKitComponent>("ui://ImportKit/imgKit", kitPreview),
            bindItem<VLInputTextButton>("ui://CreateKit/componentInputText"),
            bindItem<VLColorButton>("ui://CreateKit/btnColor"),
            bindItem<VLWaveformView>("ui://GlobalComponents/componentSliderWave"),
            bindItem<VLRecMicComponent>("ui://CreateKit/componentMic", mic),
            bindItem<VLDeviceSoundListComponent>("ui://CreateKit/componentDeviceSounds", sounds),
            bindItem<VLRecordingListComponent>("ui://CreateKit/listMyRec", sounds),
            bindItem<VLDeviceSoundComponent>("ui://CreateKit/btnDeviceSound", sound),
            bindItem<Cell>("ui://CreateKit/pad"),
            bindItem<VLPadEditorComponent>("ui://CreateKit/componentEditPad", pad),
            bindItem<VLSaveKitComponent>("ui://CreateKit/componentSaveKit", form)};
}

bool VLKitEditorScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    VL_TRACE();
    if (!dynamic_cast<VLKitEditorSceneParams*>(params.get()) || !VLPadsBaseScene::initWithParams(std::move(params)))
        return false;
    linkComponents();
    if (cells_.empty())
        return false;
    setUpKit();
    saveForm_->setUserKit(userKit_, editing_);
    selectPad(cells_.front());
    onMenuControllerChanged();
    tokens_.listen<velmolib::Event::KitSelected>([this](const auto& event) { showKitSounds(event.kit); });
    return true;
}

void VLKitEditorScene::setUpKit() {
    userKit_ = engine::makeRef<VLUserKit>();
    const auto* original = dynamic_cast<const VLUserKit*>(getParams<VLKitEditorSceneParams>()->kit.get());
    // A kit that others may have fetched stays as it is; its edit is a new kit.
    editing_ = original && original->getShortId().empty();
    if (editing_) {
        userKit_->setId(original->getId());
        userKit_->setName(original->getName());
        userKit_->setMusicName(original->getMusicName());
        userKit_->setAuthorName(original->getAuthorName());
        userKit_->setColor(original->getColor());
    }
    if (userKit_->getId().empty())
        userKit_->setId(VLString::uuid());
    userKit_->setIsDownloaded(true);
    loadPads();
}

void VLKitEditorScene::loadPads() {
    VLPadsKit* kit = getParams<VLKitEditorSceneParams>()->kit;
    if (!kit)
        return;
    if (kit->pads.empty())
        VLPadsAppManager::shared()->getKitPadsParser()->parse(kit);
    for (const auto& [index, pad] : kit->pads) {
        auto* copy = engine::create<VLKitEditorPad>();
        copy->init(pad);
        // A pad that has no cell here stays in the kit all the same.
        userKit_->pads[index] = copy;
        if (index < std::ssize(cells_))
            cells_[static_cast<std::size_t>(index)]->setPad(copy);
    }
}

void VLKitEditorScene::linkComponents() {
    VL_TRACE();
    const auto& own = *getParams<VLKitEditorSceneParams>();
    const VLPadsDBManager& database = *VLPadsAppManager::shared()->getDatabase();
    auto* menu = getChild<ui::Component>("menu");
    menuPage_ = menu->getController("listController");
    editorPage_ = menu->getController("animController");
    saveForm_ = getChild<VLSaveKitComponent>(own.saveKitComponentName);
    deviceSounds_ = getChild<VLDeviceSoundListComponent>("menu.deviceSounds");
    microphone_ = getChild<VLRecMicComponent>("menu.mic");

    bindClickListener("btnQuit", [this] { closeScene(); });
    bindClickListener("btnHelp", [] { VLExternalLink::open(VLExternalLink::Video); });
    getChild<VLKitListComponent>("menu.listKits")->setItems(database.getDownloadedKits());
    const VLUserKitList userKits = database.getUserKits();
    getChild<VLKitListComponent>("menu.listUserKits")->setItems({userKits.begin(), userKits.end()});
    bindClickListener("menu.btnImportFromPhone", [this] { showDeviceSounds(); });
    getChild<VLRecordingListComponent>(own.recordingsListPath)->setItemClickListener([this](VLDeviceSound* recording) {
        showFileEditor(recording->getFilePath(), "recordings");
    });
    linkPadEditor();
    linkFileEditor();
    populatePadsAndListeners();
    bindClickListener("btnSave", [this] {
        stopPlayer();
        openSaveKit();
    });
    menuPage_->addEventListener(ui::UIEvent::Changed, [this](auto&) { onMenuControllerChanged(); });
}

void VLKitEditorScene::linkPadEditor() {
    padEditor_ = VLFairyUtils::getLoaderContent(getView(), "menu.n85")->as<VLPadEditorComponent>();
    deleteButton_ = VLFairyUtils::getLoaderContent(getView(), "menu.n87");
    deleteButton_->setVisible(false);
    deleteButton_->addClickListener([this](auto&) { removeSelectedPad(); });
    padEditor_->getCloneToggle()->addEventListener(
        ui::UIEvent::Changed, [this](auto&) { deleteButton_->setVisible(!padEditor_->isCloning()); });

    const auto replay = [this](const char* event) {
        return [this, event](VLKitEditorPad*) {
            VLAnalyticsEvent(event).send();
            playSelectedPad();
        };
    };
    padEditor_->setPitchChangedHandler(replay("kit_creation_pad_change_pitch"));
    padEditor_->setVolumeChangedHandler(replay("kit_creation_pad_change_volume"));
    padEditor_->setPadChangedHandler([this](VLKitEditorPad*) { ++changes_; });
}

void VLKitEditorScene::linkFileEditor() {
    fileEditor_ = getChild<VLFileEditorComponent>("menu.compEditSound");
    fileEditor_->setFileChangedHandler([this] { ++changes_; });
    fileEditor_->setFileNameDelegate([this] { return getTempPathForSelectedComponent(); });
    fileEditor_->setCreatePadDelegate([this] { return createNewPad(); });
}
