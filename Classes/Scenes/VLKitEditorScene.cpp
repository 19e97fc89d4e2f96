/*
 * Edits a kit as a grid of cells: selecting an empty cell shows the menu of sound sources,
 * selecting a filled one shows the pad editor and plays its sound. Pads are held both in
 * `userKit_->pads`, by cell number, and on the cells. One player serves the scene, with
 * `loadedPath_` naming the file that is ready and `loading_` holding off selection until then. The
 * trim editor is a second page over the same grid, and may change pads on the cells alone until
 * `disableFocus` copies them to the kit. `changes_` decides whether leaving needs a warning.
 */
#include "Scenes/VLKitEditorScene.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Audio/VLAudioBuffer.h"
#include "Audio/VLMemoryPlayer.h"
#include "Audio/VLWaveformRange.h"
#include "Components/Editor/VLFileEditorComponent.h"
#include "Components/Editor/VLPadEditorComponent.h"
#include "Components/Editor/VLRecMicComponent.h"
#include "Components/Editor/VLSaveKitComponent.h"
#include "Components/VLDeviceSoundListComponent.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDeviceSounds.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLString.h"
#include "Models/VLDeviceSound.h"
#include "Services/VLPermissions.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "ui/Controller.h"

namespace {

constexpr auto TitlePath = "menu.n14";
/// By the menu's page; null keeps the title.
constexpr const char* TitleKeys[] = {
    "app.screen.create_kit.load_sound", "app.screen.import_sound.korvo_song", nullptr,
    "app.screen.record_sound.title",    "app.screen.record_sound.title",      "app.screen.import_sound.library",
    "app.general.my_recordings",        "app.screen.create_kit.edit_pad",     "app.screen.import_sound.my_kit"};

void reportImport(const std::string& source) {
    VLAnalyticsEvent("kit_creation_import_audio").set("source", source).send();
}

} // namespace

// The grid

void VLKitEditorScene::selectPad(Cell* cell) {
    // Choosing another cell now would start a second load over the first. Calls from within the
    // scene are held off as well.
    if (loading_)
        return;
    updateButtons();
    if (cell->isUnvailable())
        return;
    // In the trim editor the tap belongs to that editor. `selected_` stays as it was, and
    // `disableFocus` returns to it.
    if (isEditingPad())
        return fileEditor_->setSelectedPad(cell);

    // With pad 3 selected and cloning on, a tap on cell 7 puts a copy of pad 3 there, replacing
    // any pad it had, and goes on to select cell 7. This must run while `selected_` is still the
    // source.
    if (padEditor_->isCloning() && selected_ && selected_->getPad()) {
        setPadComponent(selected_->clonePad(), cell);
        padEditor_->setIsCloning(false);
        ++changes_;
        VLAnalyticsEvent("kit_creation_pad_clone").send();
    }
    // Unmarked before the new cell is marked, so selecting the same cell again leaves it marked.
    if (selected_)
        selected_->setSelected(false);
    selected_ = cell;
    cell->setSelected(true);
    deleteButton_->setVisible(cell->getPad());
    onPadSelected();
    VLAnalyticsEvent("kit_creation_pad_select").send();
}

void VLKitEditorScene::onPadSelected() {
    selected_->getPad() ? showPadEditorAndLoadPlayer() : showMenu();
}

// Writes the kit and the cell together, so the two agree afterwards; null empties both.
void VLKitEditorScene::setPadComponent(VLKitEditorPad* pad, Cell* cell) {
    if (pad)
        userKit_->pads[cell->getNumber()] = pad;
    else
        userKit_->pads.erase(cell->getNumber());
    cell->setPad(pad);
}

void VLKitEditorScene::addFile(const VLDeviceSound* sound) {
    VLKitEditorPad* pad = selected_->getPad() ? selected_->getPad() : createNewPad();
    pad->setFilePath(sound->getFilePath());
    // A range cut from the former file does not fit the new one. `playSelectedPad` sets the whole
    // sound once its length is known.
    pad->setRange(nullptr);
    pad->setNote(selected_->getNumber());
    pad->setColor(VLPad::Color::Pink);
    pad->setBehaviour(VLPad::Behaviour::OneShot);
    setPadComponent(pad, selected_);
    // Selecting the same cell again moves the menu on to the pad editor and loads the sound, which
    // needs the pad to be on the cell already.
    selectPad(selected_);
    ++changes_;
}

void VLKitEditorScene::removeSelectedPad() {
    // Besides stopping the sound this resets `loading_`; during a load `selectPad` below would
    // otherwise return at once and leave the pad editor open on an empty cell.
    dropPlayer();
    setPadComponent(nullptr, selected_);
    selectPad(selected_);
    ++changes_;
    VLAnalyticsEvent("kit_creation_pad_remove").send();
}

// The sound under edit

void VLKitEditorScene::showPadEditorAndLoadPlayer() {
    menuPage_->setSelectedPage("editPad");
    padEditor_->setPadComponent(selected_);
    loadPlayer(selected_->getPad()->getFilePath());
}

void VLKitEditorScene::loadPlayer(const std::string& path) {
    // `loadedPath_` is set only when a load succeeds, so a file that failed is tried again the
    // next time.
    if (player_ && loadedPath_ == path) {
        playSelectedPad();
        return;
    }
    dropPlayer();
    VLLoadComponent::show();
    // Set after `dropPlayer`, which clears it. The callback hands on `player_`, so it counts on
    // running after the assignment below.
    loading_ = true;
    player_ = VLMemoryPlayer::createShared(path, [this, path](bool loaded) {
        VLLoadComponent::hide();
        loading_ = false;
        if (!loaded)
            return;
        loadedPath_ = path;
        fileEditor_->setPlayer(player_);
        // The selected cell may be empty or hold another file, as when a new sound goes straight
        // to the trim editor. That editor then has the player, but nothing starts by itself.
        if (selected_->getPad() && selected_->getPad()->getFilePath() == path)
            playSelectedPad();
    });
}

// False means that the cell has no pad. True may also mean that the sound is still loading, in
// which case the callback of `loadPlayer` starts it.
bool VLKitEditorScene::playSelectedPad() {
    VLKitEditorPad* pad = selected_->getPad();
    if (!pad)
        return false;
    if (loadedPath_.empty())
        return true;
    // A pad without a range gets the whole sound: 44100 samples give a range from 0 to 44100. This
    // waits until now because the count comes from the loaded buffer.
    if (!pad->getRange()) {
        VLWaveformRange* whole = VLWaveformRange::create();
        whole->setup(0, player_->getAudioBuffer()->getSampleCount());
        whole->setColor(VLPad::getColor4F(pad->getColor()));
        pad->setRange(whole);
    }
    player_->setSpeed(pad->pitch);
    player_->setVolume(pad->volume);
    player_->playRange(pad->getRange());
    return true;
}

void VLKitEditorScene::stopPlayer() {
    if (player_)
        player_->stop();
}

void VLKitEditorScene::dropPlayer() {
    stopPlayer();
    // The trim editor lets go of the player before the scene drops its own reference.
    fileEditor_->setPlayer(nullptr);
    player_.reset();
    loadedPath_.clear();
    loading_ = false;
}

std::string VLKitEditorScene::getTempPathForSelectedComponent() const {
    return VLPadsAppManager::shared()->getPathResolver()->getTempSoundPath(selected_->getNumber());
}

// The path depends on the selected cell's number, so a second take on one cell has the same file
// name as the first. If pads 2 and 5 use that file, the copy is made at the first of them and both
// are pointed to it; with no such pad nothing is copied. An empty result means that the copy
// failed, and no pad has been changed then.
std::string VLKitEditorScene::freeTempPath() {
    // Pads that were cut from an earlier take go on with a copy, as the next take replaces its file.
    const std::string path = getTempPathForSelectedComponent();
    const std::string copy = VLDirectory::getTemp(VLString::uuid() + ".ogg");
    for (const auto& [index, pad] : userKit_->pads) {
        if (pad->getFilePath() != path)
            continue;
        if (!VLFile::exists(copy) && !VLFile::copy(path, copy))
            return {};
        pad->setFilePath(copy);
    }
    return path;
}

// The trim editor

bool VLKitEditorScene::isEditingPad() const {
    return editorPage_->getSelectedIndex() != 0;
}

void VLKitEditorScene::showFileEditor(const std::string& path, const std::string& source) {
    editorPage_->setSelectedIndex(1);
    silenceSources();
    // Before the cell goes to the trim editor, which would play it from the sound that it had before.
    loadPlayer(path);
    fileEditor_->setEditingFilePath(path);
    fileEditor_->setSelectedPad(selected_);
    makeDifferentPadsFileUnavailable(path);
    updateButtons();
    // An empty source stands for a sound that is not to be reported as an import.
    if (!source.empty())
        reportImport(source);
}

void VLKitEditorScene::showFileEditor(bool show) {
    // Asked to show a cell without a pad, it closes the trim editor instead.
    show = show && selected_->getPad();
    // The page changes first, because `selectPad` reads it: on page 1 it hands the cell to the
    // trim editor, on page 0 it selects it on the grid.
    editorPage_->setSelectedIndex(show ? 1 : 0);
    if (show) {
        fileEditor_->setEditingFilePath(selected_->getPad()->getFilePath());
        focusOnPad(selected_);
        selectPad(selected_);
    } else {
        fileEditor_->setLooping(false);
        disableFocus();
    }
    updateButtons();
}

// Only pads of the file under edit can be used together. With "a" under edit, a cell holding "a"
// is marked selected, one holding "b" becomes unavailable, and an empty one is left as it is.
void VLKitEditorScene::makeDifferentPadsFileUnavailable(const std::string& path) {
    for (Cell* cell : cells_) {
        if (const VLKitEditorPad* pad = cell->getPad()) {
            cell->setUnvailable(pad->getFilePath() != path);
            cell->setSelected(pad->getFilePath() == path);
        }
    }
}

void VLKitEditorScene::focusOnPad(Cell* cell) {
    makeDifferentPadsFileUnavailable(cell->getPad()->getFilePath());
    cell->setUnvailable(false);
}

void VLKitEditorScene::disableFocus() {
    for (Cell* cell : cells_) {
        // The trim editor has added and removed pads on the cells alone.
        setPadComponent(cell->getPad(), cell);
        // Has to be cleared before the last `selectPad`, which gives up on an unavailable cell.
        cell->setUnvailable(false);
        cell->setSelected(cell == selected_);
        cell->setMulticropping(false);
    }
    selectPad(selected_);
}

// The menu

void VLKitEditorScene::showMenu() {
    stopPlayer();
    menuPage_->setSelectedPage("loadSound");
}

// Runs at each menu change and when a new sound enters the trim editor, so that no recording or
// list preview goes on beside the edited sound.
void VLKitEditorScene::silenceSources() {
    microphone_->reset();
    deviceSounds_->stopPlayer();
    getChild<VLDeviceSoundListComponent>(getParams<VLKitEditorSceneParams>()->recordingsListPath)->stopPlayer();
}

void VLKitEditorScene::onMenuControllerChanged() {
    silenceSources();
    const auto page = static_cast<std::size_t>(menuPage_->getSelectedIndex());
    // A negative index becomes a huge number in the cast, so one comparison catches both ends and
    // falls back to the first title.
    if (const char* key = TitleKeys[page < std::size(TitleKeys) ? page : 0])
        localize(TitlePath, key, true);
    updateButtons();
}

void VLKitEditorScene::updateButtons() {
    const std::string page = menuPage_->getSelectedPage();
    // An empty kit can be quit from any page. Once it has pads, both buttons show only on the two
    // home pages, and are hidden in the trim editor and among the sound sources.
    const bool atHome = !isEditingPad() && (page == "loadSound" || page == "editPad");
    getChild("btnQuit")->setVisible(userKit_->pads.empty() || atHome);
    getChild("btnSave")->setVisible(!userKit_->pads.empty() && atHome);
}

void VLKitEditorScene::showSounds(const VLDeviceSounds::List& sounds, const std::string& source,
                                  std::function<void(VLDeviceSound*)> onChosen) {
    deviceSounds_->setItems(sounds);
    deviceSounds_->setAudioSource(source);
    deviceSounds_->setItemClickListener(std::move(onChosen));
    // The page is switched last, when the list has its items and its listener.
    menuPage_->setSelectedPage("deviceSounds");
}

void VLKitEditorScene::showKitSounds(VLKit* record) {
    auto* kit = dynamic_cast<VLPadsKit*>(record);
    // The cast gives null for a null record or another kind of kit, and the choice may arrive when
    // this scene is no longer running.
    if (!kit || !isRunning())
        return;
    const char* source = dynamic_cast<VLUserKit*>(kit) ? "user_kit" : "official_kit";
    showSounds(VLPadsAppManager::shared()->getFileManager()->getSoundFiles(kit), source, [this](VLDeviceSound* sound) {
        // A kit's sound goes straight onto the selected cell, whereas one from the device passes
        // through the trim editor first.
        addFile(sound);
        reportImport(deviceSounds_->getAudioSource());
    });
    // Set after `showSounds`, since the change of page may bring a title of its own.
    getChild(TitlePath)->setText(kit->getName());
}

void VLKitEditorScene::showDeviceSounds() {
    const auto show = lifetime_.guard([this](const VLDeviceSounds::List& sounds) {
        showSounds(sounds, "library",
                   [this](VLDeviceSound* sound) { showFileEditor(sound->getFilePath(), "library"); });
        VLLoadComponent::hide();
    });
    // Asked before the load indicator appears, so a refusal leaves the menu as it was. `show` is
    // captured by value because the answer may come after this function has returned.
    VLPermissions::requestReadExternalStorage(lifetime_.guard([show](bool granted) {
        if (!granted)
            return;
        VLLoadComponent::show();
        VLDeviceSounds::requestList(show);
    }));
}

// Leaving

void VLKitEditorScene::openSaveKit() {
    VLFairyUtils::setControllerIndex(getView(), "saveKit", 1);
}

bool VLKitEditorScene::isRoot() const {
    // The form may not be linked yet when this is asked, hence the null test.
    return saveForm_ && saveForm_->isSaving();
}

void VLKitEditorScene::closeScene() {
    // What counts is the number of edits, not their outcome: adding a pad and removing it again
    // makes two changes, and the warning still appears.
    if (changes_ == 0)
        return VLPadsBaseScene::closeScene();
    VLAlertTwoButtonParams alert;
    alert.title = VLLocalization::get("app.screen.create_kit.alert.warning");
    alert.description = VLLocalization::get("app.screen.create_kit.alert.will_lost_kit_changes");
    alert.buttonOneText = VLLocalization::get("app.messages.no");
    alert.buttonTwoText = VLLocalization::get("app.messages.yes");
    // Calls the base version, as this one would ask the same question again.
    alert.buttonTwoAction = [this](auto&) { VLPadsBaseScene::closeScene(); };
    VLAlertComponent::create(alert)->show(this);
}
