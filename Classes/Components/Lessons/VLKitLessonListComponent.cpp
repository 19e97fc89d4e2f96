/*
 * Draws kits as lesson cells whose look depends on two pieces of state: the soundtrack toggle,
 * which gives each cell its status, and the selected kit. The toggle holds refreshList() as its
 * callback and setSelectedKit() calls it directly, so that renderListItem() reads both anew. Taps
 * on a preview go through playKit(), and both they and item clicks move the menu guide on while
 * one exists.
 */
#include "Components/Lessons/VLKitLessonListComponent.h"

#include "Audio/VLStreamedPlayer.h"
#include "Components/KRVFairyUtils.h"
#include "Components/Lessons/VLKitLessonComponent.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Misc/VLLocalization.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "UI/VLGuide.h"
#include "UI/VLPopUpComponent.h"
#include "ui/List.h"

namespace {

/// Counted from 1.
constexpr int GuidedItem = 3;
// Handed to highlight() as y and then x, so 24 comes before -4 in that call.
constexpr engine::Vec2 GuideOffset{-4, 24};

} // namespace

VLKitLessonListComponent::VLKitLessonListComponent() : soundtrack_([this] { refreshList(); }) {}

// Defined here because the header only forward-declares VLGuide, and the unique_ptr needs the full
// type to delete it.
VLKitLessonListComponent::~VLKitLessonListComponent() = default;

void VLKitLessonListComponent::onConstruct() {
    VLKitListComponent::onConstruct();
    infoPopUp_ = KRVFairyUtils::createPopUp(this);
}

void VLKitLessonListComponent::onEnter() {
    VLKitListComponent::onEnter();
    if (params<VLKitLessonListComponentParams>().showsMenuGuide) {
        showLessonGuide();
        // Recorded as soon as the guide starts, whether or not the user follows it to the end.
        KRVKitLessonUtils::setCompletedMenuGuide();
    }
}

void VLKitLessonListComponent::onExit() {
    // A looping preview would otherwise play on for as long as anything holds the list.
    stopPlayer();
    VLKitListComponent::onExit();
}

void VLKitLessonListComponent::renderListItem(int index, ui::Object* object) {
    VLKitListComponent::renderListItem(index, object);
    auto* cell = object->as<VLKitLessonComponent>();
    if (!cell)
        return;
    cell->setStatus(soundtrack_.statusOf(dynamic_cast<KRVKit*>(kitAt(index))));
    // Without the null test, a row without a kit would look selected while nothing is.
    cell->setSelected(selectedKit_ && kitAt(index) == selectedKit_);
    if (params<VLKitLessonListComponentParams>().wiresPreviews)
        cell->setPlaySoundtrackHandler([this](KRVKit* kit) { playKit(kit); });
}

void VLKitLessonListComponent::onItemSelected(ui::EventContext& context) {
    advanceGuide();
    VLKitListComponent::onItemSelected(context);
}

void VLKitLessonListComponent::playKit(KRVKit* kit) {
    advanceGuide();
    // The name is captured by value, so the callback holds no pointer to the kit.
    soundtrack_.toggle(kit, [this, name = kit->getName()](VLStreamedPlayer& player) {
        KRVAnalytics::classAudioPreview(name, params<VLKitLessonListComponentParams>().origin);
        player.setLooping(true);
    });
}

void VLKitLessonListComponent::setSelectedKit(VLKit* kit) {
    selectedKit_ = kit;
    refreshList();
}

void VLKitLessonListComponent::showLessonGuide() {
    guide_ = std::make_unique<VLGuide>(this);
    guide_->createPhase("Present lesson menu")
        ->onEnter([this] {
            // With five kits this takes row 2, the third; with two kits it takes row 1, the last
            // one.
            auto* cell = dynamic_cast<VLKitLessonComponent*>(
                getList()->getRow(std::min(getList()->getItemCount(), GuidedItem) - 1));
            if (auto* target = cell ? VLFairyUtils::findChild(cell->getPreviewComponent(), "n35", false) : nullptr) {
                infoPopUp_->setText(VLLocalization::get("app.fg_tap_here_listen_song_preview"));
                infoPopUp_->highlight(target, true, GuideOffset.y, GuideOffset.x);
            }
        })
        .onExit([this] { infoPopUp_->hideImmediately(); });
    guide_->start();
}

void VLKitLessonListComponent::advanceGuide() {
    if (!guide_)
        return;
    guide_->advance();
    // Once the guide is gone, later taps return at the null test above.
    if (guide_->isFinished())
        guide_.reset();
}
