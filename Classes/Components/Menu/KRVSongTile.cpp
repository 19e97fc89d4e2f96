#include "Components/Menu/KRVSongTile.h"

#include "Managers/KRV/KRVPadsAppManager.h"
#include "ui/Controller.h"
#include "ui/Loader.h"

void KRVSongTile::onConstruct() {
    VLFairyComponent::onConstruct();
    if (with("thumb", thumb_)) {
        thumb_->addClickListener([this](ui::EventContext& context) {
            if (!hasPreview())
                return;
            context.stopPropagation();
            onThumbnailClicked_.invoke(index_, kit_);
        });
    }
    bindButton("btnMoreList", onShowMoreOptions_);
    bindButton("moreButtons.btnTrash", onDeleted_);
    addClickListener([this](ui::EventContext&) { onClicked_.invoke(index_, kit_); });

    onDeleted_.add([](unsigned, KRVKit* kit) {
        if (!kit)
            return;
        KRVPadsAppManager::shared()->getFileManager()->deleteKit(kit);
        KRVPadsAppManager::shared()->removeRecentKit(kit);
    });
}

void KRVSongTile::bindButton(const std::string& path, Event& event) {
    if (ui::Object* button = getChildByPath(path)) {
        button->addClickListener([this, &event](ui::EventContext& context) {
            context.stopPropagation();
            event.invoke(index_, kit_);
        });
    }
}

void KRVSongTile::setKit(KRVKit* kit, unsigned index) {
    kit_ = kit;
    index_ = index;
    VLFairyUtils::setText(getChild("titleNameSong"), kit->getName());
    VLFairyUtils::setText(getChild("titleSubCategory"), kit->getAuthorName());
    if (auto* cover = findChild<ui::Loader>("thumb.thumb", false))
        cover->setUrl(kit->getImageUrl());
}

void KRVSongTile::setPlaying(bool playing) {
    VLFairyUtils::setControllerIndex(findChild<ui::Component>("thumb.btnPlay", false), "button", playing);
}

void KRVSongTile::setWaitingForPreview(bool waiting) {
    VLFairyUtils::setControllerIndex(findChild<ui::Component>("thumb.btnPlay", false), "waiting", waiting);
}

void KRVSongTile::showMoreOptions(bool open) {
    setControllerIndex("more", open);
}

void KRVSongTile::setShowMoreOptions(bool shown) {
    setControllerIndex("hideMoreButton", !shown);
}

void KRVSongTile::setActivePreview(bool active) {
    VLFairyUtils::setControllerIndex(thumb_, "preview", active);
}

bool KRVSongTile::hasPreview() const {
    const ui::Controller* preview = thumb_ ? thumb_->getController("preview") : nullptr;
    return preview && preview->getSelectedIndex() == 1;
}
