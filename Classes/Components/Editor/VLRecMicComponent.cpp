/*
 * Takes a recording from the record button to its playback. The first press drops the old take,
 * opens the input on a worker and starts capturing once it is open; the second closes the input,
 * stops capturing and loads the file into a player for the preview page. inputOpen_ holds the
 * input state last asked for, switchingInput_ a switch that the load screen waits for, and
 * loading_ a take that is still being loaded. reset undoes all of this, whichever step has been
 * reached.
 */
#include "Components/Editor/VLRecMicComponent.h"

#include "Audio/VLAudioEngine.h"
#include "Audio/VLMemoryPlayer.h"
#include "Audio/VLMicRecorder.h"
#include "Audio/VLWaveform.h"
#include "Components/Editor/EditorCommon.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLLocalization.h"
#include "Services/VLPermissions.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "engine/TaskPool.h"
#include "ui/Button.h"
#include "ui/Slider.h"

VLRecMicComponent::VLRecMicComponent() = default;

VLRecMicComponent::~VLRecMicComponent() = default;

void VLRecMicComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    positionSlider_ = findChild<ui::Slider>("preview.n46");
    positionSlider_->setVisible(false);
    recorder_ = std::make_unique<VLMicRecorder>(VLAudioEngine::current());
    recorder_->setRenderInputMicCallback(
        [this](const float** channels, int frames) { waveform_->drawBuffer(channels, frames); });

    recordButton_ = findChild<ui::Button>("btnRecord");
    previewButton_ = findChild<ui::Button>("n42");
    for (ui::Button* button : {recordButton_, previewButton_})
        VLFairyUtils::addDownEffect(button, editor::PressedScale);
    recordButton_->addClickListener([this](auto&) { recPressed(); });
    // The selected state tells what the click asks for: on plays, off stops. With no take ready
    // the button is released again.
    previewButton_->addClickListener([this](auto&) {
        if (!player_ || loading_)
            previewButton_->setSelected(false);
        else if (previewButton_->isSelected())
            playTake();
        else
            player_->stop();
    });
}

void VLRecMicComponent::onExit() {
    VLFairyComponent::onExit();
    reset();
}

void VLRecMicComponent::reset() {
    // Comes first, so that a switch still under way cannot begin a take after the reset.
    lifetime_.cancelAll();
    // Must come before dropTake, which releases the waveform that the recorder's callback draws
    // into.
    recorder_->stopCapturing();
    // The callback that would have hidden the load screen was dropped above, so it is hidden here.
    if (std::exchange(switchingInput_, false))
        VLLoadComponent::hide();
    // Closes without a callback, hence without a load screen.
    if (inputOpen_)
        changeInputAsync({}, 0);
    dropTake();
    recordButton_->setSelected(false);
    showPage(RecordingPage);
}

void VLRecMicComponent::showPage(Page page) {
    setControllerIndex("mic", page);
    positionSlider_->setVisible(page == PreviewPage);
}

// Recording

void VLRecMicComponent::recPressed() {
    if (!VLPermissions::isMicrophoneAuthorized()) {
        recordButton_->setSelected(false);
        // A grant starts no recording by itself; the user presses the button again.
        VLPermissions::requestMicrophone([](bool granted) {
            if (!granted)
                showRequestPermissionAlert();
        });
    } else if (loading_) {
        // Starting now would drop the take that is being loaded.
        recordButton_->setSelected(false);
    } else if (recordButton_->isSelected()) {
        startMicRec();
    } else {
        endMicRec();
    }
}

void VLRecMicComponent::changeInputAsync(std::function<void()> done, int channels) {
    // Set when the switch is asked for and not when it is done. A reset during the opening
    // therefore still queues the closing behind it.
    inputOpen_ = channels > 0;
    if (done) {
        switchingInput_ = true;
        VLLoadComponent::show();
        done = lifetime_.guard([this, done] {
            switchingInput_ = false;
            VLLoadComponent::hide();
            done();
        });
    }
    engine::TaskPool::shared()->enqueueInOrder(
        [audio = VLAudioEngine::current(), channels] { audio->setInputChannels(channels); }, std::move(done));
}

void VLRecMicComponent::startMicRec() {
    // The button is released until beginTake has really started capturing, so it does not show a
    // recording while the input opens.
    recordButton_->setSelected(false);
    dropTake();
    changeInputAsync([this] { beginTake(); }, 1);
}

void VLRecMicComponent::beginTake() {
    // Must come before startCapturing, since the recorder's callback uses waveform_ without a
    // check. dropTake has released the old one, so each take is drawn on a new waveform.
    initWaveFormIfNeeded();
    takePath_ = params<VLRecMicComponentParams>().recordingPath();
    if (!recorder_->startCapturing(takePath_, VLAudioFormat::OGG)) {
        // The input is already open at this point; reset closes it again.
        reset();
        return VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"),
                                             VLLocalization::get("app.screen.record_sound.failed"));
    }
    showPage(RecordingPage);
    recordButton_->setSelected(true);
}

void VLRecMicComponent::endMicRec() {
    changeInputAsync(
        [this] {
            // Runs once the input is closed, and before loadAudio, which reads the file that the
            // recorder was writing.
            recorder_->stopCapturing();
            showPage(PreviewPage);
            loadAudio();
        },
        0);
}

void VLRecMicComponent::initWaveFormIfNeeded() {
    if (!waveform_)
        waveform_ = engine::makeRef<VLWaveform>(*findChild("preview.n45"));
}

void VLRecMicComponent::showRequestPermissionAlert() {
    VLCocosThread::invoke("show request permission alert", [] {
        VLAlertTwoButtonParams alert;
        alert.title = VLLocalization::getUppercased("app.screen.create_kit.alert.warning");
        alert.description = VLLocalization::get("app.permission.microphone");
        alert.buttonOneText = VLLocalization::getUppercased("app.permission.settings");
        alert.buttonOneAction = [](auto&) { VLPermissions::openAppSettings(); };
        alert.buttonTwoText = VLLocalization::getUppercased("app.general.cancel");
        VLAlertComponent::create(alert)->show();
    });
}

// The take

void VLRecMicComponent::loadAudio() {
    // While this is set, a press of either button is undone.
    loading_ = true;
    player_ = VLMemoryPlayer::createShared(takePath_, [this](bool loaded) {
        loading_ = false;
        if (loaded)
            showTake();
    });
    player_->setStopTrackCallback(lifetime_.guard([this](bool) { previewButton_->setSelected(false); }));
}

void VLRecMicComponent::showTake() {
    // A take that cannot be drawn has no preview, so the user is sent back to record another.
    if (!waveform_->setupPlayerToRender(player_))
        return showPage(RecordingPage);
    waveform_->updateDraw();
    // The position is a fraction of the take: 0.25 on a slider with a maximum of 100 gives 25.
    waveform_->followPlayback(
        [this](float position) { positionSlider_->setValue(positionSlider_->getMax() * position); });
}

void VLRecMicComponent::playTake() {
    // As a range, because only at the end of one does a player report that it has stopped.
    player_->playRange(waveform_->getRangeFromPosition(0, 1));
}

void VLRecMicComponent::dropTake() {
    waveform_.reset();
    player_.reset();
    loading_ = false;
    previewButton_->setSelected(false);
}
