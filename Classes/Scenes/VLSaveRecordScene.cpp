/*
 * Loads the temporary take into a player and a waveform, lets the user pick a range and a name,
 * and writes that range as a FLAC file with a JSON description. Initialisation links the controls,
 * onEnter starts the load, and getSelectedRange then joins the selection tool to the waveform for
 * both playback and saving. A save passes one Done callback through save, checkNameInput and, for
 * a taken name, confirmOverwrite, whose answer comes only when its alert hides. Saving and leaving
 * share the runOnceUntilExit gate, which a failed save reopens.
 */
#include "Scenes/VLSaveRecordScene.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Audio/VLAudioBuffer.h"
#include "Audio/VLAudioTransform.h"
#include "Audio/VLEnvelope.h"
#include "Audio/VLFlacFile.h"
#include "Audio/VLMemoryPlayer.h"
#include "Audio/VLWaveform.h"
#include "Components/Menu/KRVNavigationHeader.h"
#include "Components/SharedActions.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsFileManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDateTimeFormatter.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLPath.h"
#include "Misc/VLReplacement.h"
#include "Models/Parsers/VLRecordingParser.h"
#include "Models/VLPadsKit.h"
#include "Models/VLSoundFile.h"
#include "Services/VLLoadingView.h"
#include "Strategies/VLPadsAppStrategy.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "UI/VLRangeSelectionComponent.h"
#include "UI/VLWaveformView.h"
#include "engine/Director.h"
#include "ui/Button.h"
#include "ui/TextInput.h"

#include <cerrno>
#include <limits>

namespace {

constexpr auto AudioExtension = ".flac";
constexpr auto FileNameKey = "app.screen.import.file_name";

VLPadsPathResolver& paths() {
    return *VLPadsAppManager::shared()->getPathResolver();
}

void showAlert(const char* titleKey, const char* descriptionKey) {
    VLAlertComponent::showMessage(VLLocalization::get(titleKey), VLLocalization::get(descriptionKey));
}

} // namespace

VLSaveRecordScene::VLSaveRecordScene() = default;

// A scene that dies while the take is still loading must take the loading overlay down itself. The
// waveform is released before the player that setupWaveForm gave it.
VLSaveRecordScene::~VLSaveRecordScene() {
    VL_TRACE();
    if (isLoadingSound_)
        VLLoadComponent::hide();
    waveform_.reset();
    player_.reset();
}

// The type is checked before the params are moved away, because saveParams() later dereferences
// the cast without a check. linkComponents has to come before setDefaultFileName, which writes to
// the nameInput_ found there.
bool VLSaveRecordScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    VL_TRACE();
    if (!dynamic_cast<VLSaveRecordSceneParams*>(params.get()) || !VLPadsBaseScene::initWithParams(std::move(params)))
        return false;
    linkComponents();
    setDefaultFileName();
    return true;
}

VLCustomComponents VLSaveRecordScene::getCustomComponents() {
    return {bindItem<VLWaveformView>("ui://MenuNew/componentSliderWave"),
            bindItem<VLRangeSelectionComponent>("ui://MenuNew/SelectionTool")};
}

std::vector<std::string> VLSaveRecordScene::getIdsToAddDownEffect() {
    return {saveParams().cancelButtonName, saveParams().playButtonName};
}

void VLSaveRecordScene::linkComponents() {
    VL_TRACE();
    // Both buttons use the same gate as the save buttons, so a press is ignored while a save is
    // waiting for its answer.
    for (const auto& name : {saveParams().cancelButtonName, saveParams().backButtonName})
        bindClickListener(name, [this] { runOnceUntilExit([this] { quitScene(); }); });
    if (findChild(saveParams().playButtonName, playButton_))
        playButton_->addClickListener([this](auto&) { playButton_->isSelected() ? playAudio() : stopAudio(); });
    linkSaveButton(saveParams().saveButtonName, false);
    linkSaveButton(saveParams().saveAndShareButtonName, true);

    if (auto* header = getChild<KRVNavigationHeader>("navigation", false))
        header->setText(VLLocalization::getUppercased("app.general.save_recording"));
    nameInput_ = getChild<ui::TextInput>("inputText.n3");
    nameInput_->setPrompt(VLLocalization::get(FileNameKey));

    waveformView_ = getChild<VLWaveformView>("crop");
    rangeSelection_ = getChild<VLRangeSelectionComponent>("crop.selectionTool");
    // waveform_ is still empty here; setupWaveForm fills it later.
    rangeSelection_->steer(waveform_);
}

void VLSaveRecordScene::linkSaveButton(const std::string& name, bool share) {
    // On success the strategy takes over and the gate stays shut, so the take cannot be saved
    // twice. On failure the gate is opened again, or the scene could be neither retried nor left.
    const Done done = [this, share](bool saved) {
        if (saved)
            VLPadsAppManager::shared()->getAppStrategy()->onSaveRecording(this, share);
        else
            setIsWaitingOnExit(false);
    };
    bindClickListener(name, [this, share, done] {
        // This lambda captures by reference, so it has to run before the click listener returns;
        // done is copied onward from there.
        runOnceUntilExit([&] {
            shareRequested_ = share;
            save(done);
        });
    });
}

// Finds the first free name by adding a number to the kit's name. If "Funk" and "Funk1" exist, the
// loop tries "Funk", then "Funk1", and stops at "Funk2". Without a selected kit the stem is empty.
void VLSaveRecordScene::setDefaultFileName() {
    const VLPadsKit* kit = VLPadsAppManager::shared()->getSelectedKit();
    const std::string stem = kit ? kit->getName() : std::string();
    std::string name = stem;
    for (int n = 1; VLFile::exists(paths().getRecordingFilePath(name, AudioExtension)); ++n)
        name = stem + std::to_string(n);
    nameInput_->setText(name);
}

// The take

void VLSaveRecordScene::onEnter() {
    VLPadsBaseScene::onEnter();
    // A scene can enter again, for instance when one pushed above it is popped; a take that is
    // loaded or loading must not be loaded twice.
    if (!player_ && !isLoadingSound_)
        setupTempSound();
}

void VLSaveRecordScene::setupTempSound() {
    VL_TRACE();
    // Set before the load begins, since both onEnter and the destructor rely on it.
    isLoadingSound_ = true;
    VLLoadComponent::show();
    // The callback reads player_, so it must not run before this assignment is complete. Its fade
    // changes only the loaded buffer, ahead of the waveform being drawn; saveFile reads the
    // temporary file instead and therefore sets its own fades.
    player_ = VLMemoryPlayer::createUnique(paths().getTempRecordFilePath(), [this](bool loaded) {
        if (!loaded)
            VLDebug::log("KRSaveRecordScene", "Problema ao criar sound.");
        // A take that stopped inside a sound is heard to its end as it will be saved, with a fade and not a click.
        else if (const auto take = player_->getAudioBuffer())
            take->fadeOut(VLEnvelope::FadeFrames);
        setupWaveForm();
        isLoadingSound_ = false;
        VLLoadComponent::hide();
    });
    player_->setStopTrackCallback([this](bool) { releasePlayButton(); });
}

void VLSaveRecordScene::setupWaveForm() {
    waveform_ = VLWaveform::create(waveformView_->getArea());
    waveform_->setupPlayerToRender(player_);
    waveform_->updateDraw();
    waveform_->followPlayback([this](float position) { onPlayPosition(position); });
    rangeSelection_->resetSize();
}

// The tolerance lets a position equal to the end count as past it: with an end of 1.0, position
// 1.0 exceeds about 0.9999999 and releases the button, while 0.5 does not.
void VLSaveRecordScene::onPlayPosition(float position) {
    waveformView_->setPosition(position);
    if (position > rangeSelection_->getEndValue() - std::numeric_limits<float>::epsilon())
        releasePlayButton();
}

void VLSaveRecordScene::releasePlayButton() {
    if (playButton_)
        playButton_->setSelected(false);
}

void VLSaveRecordScene::playAudio() {
    if (VLWaveformRange* range = getSelectedRange())
        player_->playRange(range);
}

void VLSaveRecordScene::stopAudio() {
    if (player_)
        player_->stop();
}

// Null as long as setupWaveForm has not run, so playAudio and saveFile both test the result.
VLWaveformRange* VLSaveRecordScene::getSelectedRange() const {
    return waveform_ ? waveform_->getRangeFromPosition(rangeSelection_->getStartValue(), rangeSelection_->getEndValue())
                     : nullptr;
}

// Saving

std::string VLSaveRecordScene::getOutputFilePath() const {
    return paths().getRecordingFilePath(nameInput_->getText(), AudioExtension);
}

void VLSaveRecordScene::save(const Done& done) {
    VLDebug::log(VL_TAG, "BEGIN", true);
    // Playback ends before any question or file work, whatever the outcome of the save.
    stopAudio();
    // Neither the name nor the disk is at fault then, and what is in the folder cannot be seen to be replaced.
    if (!VLPadsAppManager::shared()->getFileManager()->canReadRecordings()) {
        takeKept_ = true;
        showAlert("app.messages.error", "app.screen.save_recording.folder_unreadable");
        return done(false);
    }
    checkNameInput([this, done](bool accepted) {
        if (!accepted)
            return done(false);
        // saveFile fills refused, which picks the message. takeKept_ is set only for failures of
        // the folder or the write; a bad name or a declined overwrite leaves it alone, so
        // cancelling afterwards still discards the take.
        if (bool refused = false; !saveFile(refused)) {
            takeKept_ = true;
            // The disk is blamed only when the device did not refuse the write.
            showAlert("app.messages.error",
                      refused ? "app.screen.save_recording.refused" : "app.screen.save_recording.failed");
            return done(false);
        }
        VLAnalyticsEvent("rec_kit_saved").set("shared", shareRequested_).send();
        done(true);
        VLDebug::log(VL_TAG, "END", true);
    });
}

// Calls done at once for a bad or a free name, but only after the alert for a name already in use.
// Callers must not expect an answer on return.
void VLSaveRecordScene::checkNameInput(const Done& done) {
    const std::string& name = nameInput_->getText();
    if (!VLPath::isPlainFileName(name)) {
        showAlert(FileNameKey, name.empty() ? "Filename cannot be blank" : "app.screen.save_recording.bad_name");
        done(false);
    } else if (VLFile::exists(getOutputFilePath())) {
        confirmOverwrite(done);
    } else {
        done(true);
    }
}

void VLSaveRecordScene::confirmOverwrite(const Done& done) {
    // Shared by two callbacks: the yes button only records consent, and onHide reports it. That
    // gives one place that answers, and closing the alert without pressing yes yields false.
    const auto agreed = std::make_shared<bool>(false);
    VLAlertTwoButtonParams alert;
    alert.title = VLLocalization::get("app.screen.create_kit.alert.overwrite");
    alert.description = VLLocalization::get("app.screen.create_kit.alert.message.pad_already_has_audio");
    alert.buttonOneText = VLLocalization::get("app.messages.yes");
    alert.buttonTwoText = VLLocalization::get("app.messages.no");
    alert.buttonOneAction = [agreed](auto&) { *agreed = true; };
    // Every other way out of the alert is a no.
    alert.onHide = lifetime_.guard([agreed, done](VLAlertComponent*) { done(*agreed); });
    VLAlertComponent::create(alert)->show(this);
}

// Runs the whole write at once and touches the existing recording only in its last step. refused
// starts as false so that an early return, with no range to save, is reported as a plain failure.
bool VLSaveRecordScene::saveFile(bool& refused) {
    VL_TRACE();
    refused = false;
    const VLWaveformRange* range = getSelectedRange();
    if (!range)
        return false;
    auto* recording = engine::create<VLSoundFile>();
    recording->setName(nameInput_->getText());
    recording->setFilePath(getOutputFilePath());
    recording->setDate(VLDateTimeFormatter::currentDate());
    recording->setDuration(VLDateTimeFormatter::fromMillis(static_cast<float>(player_->getRangeDuration(range))));
    auto document = VLJson::document();

    // Both files are made aside and then replace the older ones together, the audio last, so that even a replacement
    // that cannot be undone leaves the older audio whole.
    const std::string audio = VLDirectory::getTemp("recording.flac");
    const std::string description = VLDirectory::getTemp("recording.json");
    const std::vector<VLReplacement::Move> moves = {{description, paths().getRecordingJsonPath(recording->getName())},
                                                    {audio, recording->getFilePath()}};
    VLAudioTransform* transform = VLAudioTransform::create(paths().getTempRecordFilePath(), audio);
    // A take that stops, or is cropped, inside a sound ends as a released pad does, not with a click. A take cropped
    // at its start rises as one begun inside a sound does; an uncropped one has risen as it was recorded.
    if (range->getStartInSamples() > 0)
        transform->setFadeIn(VLEnvelope::FadeFrames);
    transform->setFadeOut(VLEnvelope::FadeFrames);
    // Cleared so that an error left by earlier work is not taken for a refusal of this write.
    errno = 0;
    // Each step runs only if the one before it succeeded. The length check compares the new file
    // with the selection: a range from sample 44100 to 132300 must hold exactly 88200. The
    // recordings folder is created before the replacement moves files into it, and nothing of the
    // old recording has changed until then.
    const bool saved = transform->apply(range, VLAudioFormat::FLAC) &&
                       VLFlacFile::holdsExactly(audio, range->getEndInSamples() - range->getStartInSamples()) &&
                       VLJson::save(VLRecordingParser().toJson(recording, document), description) &&
                       VLDirectory::create(paths().getRecordingsFolderPath()) && VLReplacement::replace(moves);
    if (saved) {
        // The take goes only now, when its selected range is in place under the final name.
        VLFile::remove(paths().getTempRecordFilePath());
    } else {
        // errno has to be read before the removals below, which may set it themselves.
        refused = errno == EACCES || errno == EPERM || errno == EROFS;
        VLFile::remove(audio);
        VLFile::remove(description);
    }
    return saved;
}

void VLSaveRecordScene::share() {
    VL_TRACE();
    pads::SharedActions::shareRecording(getOutputFilePath());
}

// Popping acts on whichever scene is on top, so a late call after another scene has covered this
// one must do nothing. takeKept_ stays set even if a retry succeeds, but by then saveFile has
// removed the take.
void VLSaveRecordScene::quitScene() {
    VL_TRACE();
    if (engine::Director::shared()->getTopScene() != this)
        return;
    // Leaving is letting the take go, unless a save failed: the player was told then that it is kept.
    if (!takeKept_)
        VLFile::remove(paths().getTempRecordFilePath());
    engine::Director::shared()->popScene();
}

// The top-scene test comes before the gate: otherwise a back key meant for a covering scene would
// use up the single exit and leave the buttons dead.
void VLSaveRecordScene::closeScene() {
    if (engine::Director::shared()->getTopScene() == this)
        runOnceUntilExit([this] { quitScene(); });
}

void VLSaveRecordScene::uploadTutorial(const Done& done) {
    VLLoadingView::show("");
    auto* app = VLPadsAppManager::shared();
    // done is guarded because the scene may be gone when the server answers. It runs from the OK
    // button, not at the end of the upload, and gets the upload's result.
    app->getApi()->uploadTutorial(app->getSelectedKit(), [done = lifetime_.guard(done)](bool uploaded) {
        VLAlertParams alert;
        alert.title = uploaded ? "Sucesso" : VLLocalization::get("Erro");
        alert.description =
            uploaded ? "O tutorial foi salvo no servidor."
                     : "Não foi possivel salvar o tutorial no servidor.\n Fica tranquilo que o audio e o "
                       "tutorial estão salvos nesse device. (Pelo menu você pode fazer o upload do tutorial)";
        alert.buttonOneText = "OK";
        alert.buttonOneAction = [done = Done(done), uploaded](auto&) { done(uploaded); };
        VLAlertComponent::create(alert)->show();
        VLLoadingView::hide();
    });
}
