#include "Components/Menu/KRVSongLibraryComponent.h"

#include "Components/VLKitSelectedEvent.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "ui/Scroller.h"

KRVSongLibraryComponent::KRVSongLibraryComponent()
    : previewer_([this](Key key, VLPreviewStatus status) { onPreviewStatusChanged(key, status); }) {}

void KRVSongLibraryComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    rows_.bind(this, "list");
    rows_.onInit = [this](KRVSongCategoryList* row) {
        row->getSongs()->addEventListener(ui::UIEvent::Scroll, lifetime_.guard([this, row](ui::EventContext&) {
            scrollPositions_[row->getCategory()] = row->getSongs()->getScroller()->getPosition();
        }));
    };
    rows_.withStandAloneRenderer([this](KRVSongCategoryList* row, int index) { initializeCategoryList(row, index); });
    VLLocalization::localizeTextField(this, "empty.title", "app.menu.library.empty");
    VLLocalization::localizeTextField(this, "empty.message", "app.general.check_network");
}

void KRVSongLibraryComponent::onEnter() {
    VL_TRACE();
    VLFairyComponent::onEnter();
    KRVAnalytics::pageSelected("library");
    categories_ = KRVPadsAppManager::shared()->getDatabase()->getFeedCategories();
    // Each showing lays the rows out afresh; only while it lasts does a row keep its place as the list reuses it.
    scrollPositions_.clear();
    rows_.setNumItems(categories_.size());
    setControllerIndex("empty", categories_.empty());
}

void KRVSongLibraryComponent::onExit() {
    VL_TRACE();
    VLFairyComponent::onExit();
    previewer_.stop();
}

void KRVSongLibraryComponent::initializeCategoryList(KRVSongCategoryList* row, unsigned index) {
    VLCategory* category = categories_[index];
    row->setPreviewer(&previewer_);
    row->setOnPreviewRequested(lifetime_.guard([this, index](KRVKit* kit, unsigned card) {
        togglePreview(kit, {index, card});
    }));
    row->setOnClickCallback(
        lifetime_.guard([this, name = category->getName()](KRVKit* kit, unsigned) { choose(kit, name); }));

    const float scrolled = scrollPositions_[category];
    row->setCategory(index, category);
    row->getSongs()->getScroller()->setPosition(scrolled);
    scrollPositions_[category] = scrolled;
}

void KRVSongLibraryComponent::togglePreview(KRVKit* kit, Key key) {
    if (previewer_.statusOf(key) == VLPreviewStatus::Playing)
        previewer_.stop();
    else
        playAudioPreview(kit, key);
}

void KRVSongLibraryComponent::playAudioPreview(KRVKit* kit, Key key) {
    VLDebug::verb(VL_TAG, "BEGIN", true);
    previewer_.play(key, kit->getSoundtrackUrl(),
                    KRVPadsAppManager::shared()->getPathResolver()->getSoundtrackPath(kit));
    VLDebug::verb(VL_TAG, "STOP", true);
}

void KRVSongLibraryComponent::onPreviewStatusChanged(Key key, VLPreviewStatus status) {
    if (KRVSongCategoryList* row = rows_.getComponentAtIndex(key.first))
        row->setCardStatus(key.second, status);
}

void KRVSongLibraryComponent::choose(KRVKit* kit, const std::string& categoryName) {
    previewer_.stop();
    VLEventBus::shared()->post(velmolib::Event::KitSelected{kit, categoryName, "library"});
}
