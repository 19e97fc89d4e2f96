/*
 * Shows the saved recordings in a list whose rows are reused, with one previewer for the whole
 * scene and the options of one row open at a time. What plays and what is open are kept as list
 * indexes, not on the rows, so `showState` can work out a row's look whenever it is rendered or
 * tapped. `reloadRecordings` fills the recordings and their playable flags in the same order and
 * drops the index state. Taps go through `togglePreview` and `toggleOptions`, which refresh the
 * rows concerned and not the whole list.
 */
#include "Scenes/KRV/KRVRecordingListScene.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Components/Menu/KRVNavigationHeader.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsFileManager.h"
#include "Misc/VLLocalization.h"
#include "UI/VLAlertComponent.h"
#include "engine/Director.h"

KRVRecordingListScene* KRVRecordingListScene::create() {
    return VLBaseScene::create<KRVRecordingListScene>();
}

void KRVRecordingListScene::open() {
    if (VLBaseScene* opener = running())
        opener->runOnceUntilExit([] { engine::Director::shared()->pushScene(create()); });
}

VLCustomComponents KRVRecordingListScene::getCustomComponents() {
    VLSoundFileComponentParams row;
    row.nameFieldName = "titleSubCategory";
    row.playButtonName = "thumb";
    row.playingControllerName = "button";
    row.playingPageName = "down";
    row.idlePageName = "up";
    row.dateFieldName = "date";
    row.durationFieldName = "titleTime";
    // Deleting one recording shifts the index of those after it, so the whole folder is read
    // again: with row 0 gone, the former row 1 becomes row 0.
    row.onDeleted = lifetime_.guard([this] { reloadRecordings(); });
    return {bindItem<KRVRecordingComponent>("ui://MenuNew/componentRecordingRow", row)};
}

bool KRVRecordingListScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    if (!VLPadsBaseScene::initWithParams(std::move(params)))
        return false;
    bindClickListener("navigation.btnNavBack", [this] { closeScene(); });
    if (auto* header = getChild<KRVNavigationHeader>("navigation", false))
        header->setText(VLLocalization::getUppercased("app.general.my_recordings"));
    // The renderer has to be in place before the first reload sets the number of items.
    linkList();
    reloadRecordings();
    return true;
}

void KRVRecordingListScene::linkList() {
    list_.bind(getView(), "listSongs");
    list_.onInit = [this](KRVRecordingComponent* row) {
        // The row is asked for its index at the time of the tap, since by then it may show another
        // recording than at first.
        row->setPlayItemCallback(
            lifetime_.guard([this, row](VLDeviceSound* sound) { togglePreview(row->getRecordingIndex(), sound); }));
        tokens_.listen(row->getOnShowMoreOptions(), [this](unsigned index) { toggleOptions(index); });
    };
    list_.withDataRenderer(recordings_)->itemRenderer = [this](KRVRecordingComponent* row, auto* recording, int index) {
        // Must come before `showState`, which compares this index with the open options and the
        // preview's key.
        row->setRecordingIndex(static_cast<unsigned>(index));
        row->setItem(*recording);
        // The notice takes the place of the duration, so it is written after `setItem` has filled
        // the row.
        if (!playable_.at(static_cast<std::size_t>(index)))
            VLFairyUtils::setText(row->getChild("titleTime"), VLLocalization::get("app.menu.recordings.unplayable"));
        showState(row);
    };
}

void KRVRecordingListScene::showState(KRVRecordingComponent* row) const {
    // Null is what the callers pass on when no row stands for an index at the moment.
    if (!row)
        return;
    // An empty `openOptions_` equals no index, so every row is then shown closed.
    row->showMoreOptions(row->getRecordingIndex() == openOptions_);
    if (row->getRecordingIndex() == previewer_.getCurrentKey())
        row->attachPlayer(previewer_.getAudioPlayer());
    else
        row->detachPlayer();
}

void KRVRecordingListScene::togglePreview(unsigned index, const VLDeviceSound* recording) {
    // The old key is read before `playOrToggle` can change it. Going from row 2 to row 5 takes the
    // player off row 2 and gives it to row 5.
    KRVRecordingComponent* previous = list_.getComponentAtIndex(previewer_.getCurrentKey());
    previewer_.playOrToggle(index, recording);
    showState(previous);
    showState(list_.getComponentAtIndex(index));
}

void KRVRecordingListScene::toggleOptions(unsigned index) {
    // With row 3 open, a tap on 5 closes 3 and opens 5; another tap on 5 empties `openOptions_`,
    // and both passes of the loop close row 5. With none open, both passes handle the tapped row.
    const auto previous = std::exchange(openOptions_, index);
    if (previous == index)
        openOptions_.reset();
    for (const unsigned changed : {previous.value_or(index), index}) {
        if (KRVRecordingComponent* row = list_.getComponentAtIndex(changed))
            row->showMoreOptions(changed == openOptions_);
    }
}

void KRVRecordingListScene::onPlayStatusChanged(VLPreviewStatus status) {
    if (status == VLPreviewStatus::Failed)
        VLAlertComponent::showMessage(VLLocalization::get("app.menu.recordings.unplayable_title"),
                                      VLLocalization::get("app.menu.recordings.unplayable_message"));
}

void KRVRecordingListScene::reloadRecordings() {
    // The preview's key and the open index refer to the old list, and would mark whichever
    // recording takes that place in the new one.
    previewer_.stop();
    openOptions_.reset();
    const VLPadsFileManager* files = VLPadsAppManager::shared()->getFileManager();
    recordings_ = files->describeAndListRecordings();
    // Only what opens as a sound of a plausible length; the rest shows why it would not play.
    playable_.clear();
    for (const auto& recording : recordings_)
        playable_.push_back(VLJuceHelper::getDuration(recording->getFilePath()).has_value());
    // Comes after both vectors are filled, because the renderer reads them by index and `at`
    // throws beyond the end.
    list_.setNumItems(recordings_.size());
    VLFairyUtils::setControllerIndex(getView(), "content", recordings_.empty() ? 1 : 0);
    // Whatever is in a folder that cannot be read is not "no recordings".
    const bool readable = files->canReadRecordings();
    localize("noRecordingsText",
             readable ? "app.general.you_dont_have_any_recordings" : "app.menu.recordings.unreadable");
    localize("noRecordingsHint", readable ? "app.menu.recordings.empty_hint" : "app.menu.recordings.unreadable_hint");
}

void KRVRecordingListScene::onEnter() {
    VLPadsBaseScene::onEnter();
    KRVAnalytics::pageSelected("recording");
}
