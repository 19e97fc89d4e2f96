/*
 * Lets the user name and colour a kit, then turns it into files and a stored record. saveKit
 * empties a staging folder and queues one transform for each pad. onPadProcessed counts the
 * results, and the last one leads to installFiles, which completes the folder and swaps it in, and
 * then to finishSave, which stores the record. The inputs, the preview and the save all work on
 * kit_, so setUserKit has to come first.
 */
#include "Components/Editor/VLSaveKitComponent.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Audio/VLAudioTransform.h"
#include "Audio/VLWaveformRange.h"
#include "Components/Editor/VLColorButton.h"
#include "Components/Editor/VLInputTextButton.h"
#include "Components/VLKitComponent.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLPath.h"
#include "Models/PadGrid.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/VLKitEditorPad.h"
#include "Strategies/VLPadsAppStrategy.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "engine/TaskPool.h"
#include "ui/List.h"

#include <filesystem>
#include <set>

namespace {

constexpr auto Tag = "VLSaveKitComponent";

VLPadsAppManager& app() {
    return *VLPadsAppManager::shared();
}

/// Where a kit's files are made, since a pad may be cut from the very file that another is about to replace.
std::string stagingFolder() {
    return VLDirectory::getTemp("kit");
}

// Keeps just the file's name, so "/kits/7/a.ogg" becomes "a.ogg" in the staging folder. Two files
// of one kit must therefore differ in their last component.
std::string staged(const std::string& path) {
    return VLPath::join(stagingFolder(), VLPath::lastComponent(path));
}

} // namespace

void VLSaveKitComponent::onConstruct() {
    VL_TRACE();
    VLFairyComponent::onConstruct();
    nameInput_ = findChild<VLInputTextButton>("n36");
    musicInput_ = findChild<VLInputTextButton>("n37");
    authorInput_ = findChild<VLInputTextButton>("n38");
    linkInput(nameInput_, 12, "app.screen.save_kit.kit_name");
    linkInput(musicInput_, 20, "app.screen.save_kit.music_name");
    linkInput(authorInput_, 36, "app.screen.save_kit.author_name");
    preview_ = findChild<VLKitComponent>("n32");
    linkColorList();
    bindClick("n33", [this] { saveKit(); });
}

void VLSaveKitComponent::linkInput(VLInputTextButton* input, int maxCharacters, const std::string& labelKey) {
    input->setLabel(VLLocalization::get(labelKey));
    input->setMaxCharacters(maxCharacters);
    input->setInputChangeHandler([this] { updateKitComponent(); });
    input->addClickListener([this, input](auto&) {
        for (VLInputTextButton* other : {nameInput_, musicInput_, authorInput_})
            other->setSelected(other == input);
    });
}

void VLSaveKitComponent::linkColorList() {
    colorList_ = findChild<ui::List>("n39.n31");
    colorList_->addEventListener(ui::UIEvent::ItemClick, [this](ui::EventContext& click) {
        color_ = dynamic_cast<VLColorButton&>(*click.getItem()).getColor();
        updateKitComponent();
    });
    // The first row is the default colour, so the list must have at least one item.
    color_ = dynamic_cast<VLColorButton&>(*colorList_->getRow(0)).getColor();
    selectColorItem();
}

void VLSaveKitComponent::selectColorItem() {
    for (int index = 0; index < colorList_->getItemCount(); ++index) {
        auto& item = dynamic_cast<VLColorButton&>(*colorList_->getRow(index));
        item.setSelected(item.getColor() == color_);
    }
}

void VLSaveKitComponent::setUserKit(VLUserKit* kit, bool editing) {
    VL_TRACE();
    kit_ = kit;
    editing_ = editing;
    // A kit without a name has no details to show yet, so the inputs and the colour stay as they
    // are.
    if (kit->getName().empty())
        return;
    setControllerIndex("animSwith", 1);
    // These calls do not run the change handler. If they did, the first would copy the other two
    // inputs into the kit before its music and author names had been read.
    nameInput_->setInputText(kit->getName());
    musicInput_->setInputText(kit->getMusicName());
    authorInput_->setInputText(kit->getAuthorName());
    color_ = kit->getColor();
    selectColorItem();
    preview_->setKit(kit);
}

void VLSaveKitComponent::updateKitComponent() {
    // Each edit goes straight into the kit that setUserKit was given, not just when it is saved.
    kit_->setName(nameInput_->getInputText());
    kit_->setMusicName(musicInput_->getInputText());
    kit_->setAuthorName(authorInput_->getInputText());
    kit_->setColor(color_);
    preview_->setKit(kit_);
}

// Saving

void VLSaveKitComponent::saveKit() {
    VL_TRACE();
    // A second save would empty the staging folder under the running transforms. A kit without
    // pads would queue no transform, so onPadProcessed would not run and saving_ would stay set.
    if (saving_ || kit_->pads.empty())
        return;
    for (const VLInputTextButton* input : {nameInput_, musicInput_, authorInput_}) {
        if (input->getInputText().size() <= 1) {
            return VLAlertComponent::showMessage(VLLocalization::get("app.screen.create_kit.alert.warning"),
                                                 VLLocalization::get("app.screen.save_kit.kit_fields_required"));
        }
    }

    saving_ = true;
    convertedCount_ = 0;
    // Emptied first: the whole folder becomes the kit, so nothing that an unfinished save left may stay in it.
    VLDirectory::remove(stagingFolder());
    // If the folder cannot be made, the save already counts as failed, but the alert waits until
    // the last pad has been counted.
    allRendered_ = VLDirectory::create(stagingFolder());
    VLLoadComponent::show();
    VLDebug::log(Tag, "starting transforming kit files");
    // The cast is unchecked: the kit's pads must be of the editor's kind.
    for (const auto& [index, pad] : kit_->pads)
        processPad(index, static_cast<const VLKitEditorPad&>(*pad));
}

std::string VLSaveKitComponent::getSoundPath(int index) const {
    return app().getPathResolver()->getSoundPath(kit_, index, kit_->getId());
}

void VLSaveKitComponent::processPad(int index, const VLKitEditorPad& pad) {
    VLDebug::log(Tag, "BEGIN PAD: " + std::to_string(index));
    const engine::RefPtr<VLAudioTransform> transform =
        VLAudioTransform::create(pad.getFilePath(), staged(getSoundPath(index)));
    transform->setVolume(pad.volume);
    transform->setPitch(pad.pitch);

    // Holding a reference keeps the range alive for the worker, even if the pad is given another
    // one meanwhile.
    const engine::RefPtr<VLWaveformRange> range = pad.getRange();
    // Carries the result from the worker to the callback, which runs after it.
    const auto rendered = std::make_shared<bool>(false);
    engine::TaskPool::shared()->enqueue(
        [transform, range, rendered, format = kit_->getFormat()] { *rendered = transform->apply(range, format); },
        lifetime_.guard([this, rendered] { onPadProcessed(*rendered); }));
}

// A failed pad is counted too, or the last call would not be recognised. With three pads, the
// first two calls return early and the third finishes the save.
void VLSaveKitComponent::onPadProcessed(bool rendered) {
    allRendered_ = allRendered_ && rendered;
    VLDebug::log(Tag, "Progress: " + std::to_string(++convertedCount_));
    if (convertedCount_ < kit_->pads.size())
        return;

    // When a pad has failed, installFiles is skipped and the kit's present folder stays untouched.
    const bool installed = allRendered_ && installFiles();
    VLDirectory::remove(stagingFolder());
    saving_ = false;
    VLLoadComponent::hide();
    if (!installed || !finishSave()) {
        VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"),
                                      VLLocalization::get("app.screen.save_kit.failed"));
    }
}

bool VLSaveKitComponent::installFiles() {
    // The staging folder becomes the kit's in one step: a kit that is half old and half new would pass for whole.
    const std::string folder = app().getPathResolver()->getRootPathForCreateKit(kit_);
    // It ends in "/", and lies in a folder of all user kits that may not be there yet.
    std::error_code failure;
    // The first parent_path just drops the final slash: "/data/kits/7/" gives "/data/kits/7", and
    // the second gives "/data/kits".
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path().parent_path(), failure);
    auto document = VLJson::document();
    app().getKitPadsParser()->toJson(kit_, document);
    // The order matters: the swap comes last, when the staging folder is complete, and a failure
    // before it leaves the old folder as it was.
    if (!VLJson::save(document, staged(app().getPathResolver()->getDataJsonPath(kit_))) || !stageOtherFiles(folder) ||
        !VLDirectory::replace(stagingFolder(), folder))
        return false;

    // A pad whose source lies outside the folder keeps its file, range, volume and pitch, so the
    // next save renders it from that source again.
    for (const auto& [index, pad] : kit_->pads) {
        // Its source has been replaced, so from now on it is the finished sound, or the next save would edit it twice.
        if (auto& edited = static_cast<VLKitEditorPad&>(*pad); edited.getFilePath().starts_with(folder)) {
            edited.setFilePath(getSoundPath(index));
            edited.setRange(nullptr);
            edited.volume = edited.pitch = 1;
        }
    }
    return true;
}

bool VLSaveKitComponent::stageOtherFiles(const std::string& folder) const {
    std::set<std::string> sounds;
    // Covers the sound names of all pads and not just the filled ones, so the old sound of a pad
    // that was removed is not carried over.
    for (int index = 0; index < pads::PadCount; ++index)
        sounds.insert(VLPath::lastComponent(getSoundPath(index)));
    for (const std::string& name : VLDirectory::getFileNames(folder)) {
        // A file that is merely absent leaves this code clear, so just a real error ends the
        // copying. Names already staged, such as the new JSON, are not overwritten by the old
        // ones.
        std::error_code failure;
        if (!sounds.contains(name) && !std::filesystem::exists(staged(name), failure))
            std::filesystem::copy(VLPath::join(folder, name), staged(name), std::filesystem::copy_options::recursive,
                                  failure);
        if (failure)
            return false;
    }
    return true;
}

bool VLSaveKitComponent::finishSave() {
    VL_TRACE();
    VLPadsDBManager* database = app().getDatabase();
    // Has to be asked before storing, because afterwards the record exists in either case.
    const bool isNew = !database->getUserKit(kit_->getId());
    // Stores a copy, so the record and the kit being edited are separate objects.
    if (!app().storeUserKit(engine::makeRef<VLUserKit>(*kit_))) {
        // No record names the new kit's folder, so nothing would ever find or remove it.
        if (isNew)
            VLDirectory::remove(app().getPathResolver()->getRootPathForCreateKit(kit_));
        return false;
    }
    VLUserKit* stored = database->getUserKit(kit_->getId());
    // The copy came with the editor's pads; they are cleared so that the parser fills the stored
    // kit with pads of its own.
    stored->pads.clear();
    app().getKitPadsParser()->parse(stored);

    app().getAppStrategy()->onKitCreated(stored);
    VLAnalyticsEvent("kit_creation_save_kit").set("is_editing", editing_).send();
    return true;
}
