/*
 * Presents a kit on a card and hands its clicks on to two callbacks. onConstruct() resolves the
 * paths in the parameters to objects, and setKit() then fills those that were found, so one class
 * can serve cards of different layouts. The cover is either a thumbnail component or a plain image
 * loader.
 */
#include "Components/Menu/KRVKitSelectedModalComponent.h"

#include "Components/Menu/KRVKitSelectedModalThumbnailComponent.h"
#include "Misc/VLString.h"
#include "Models/KRVKit.h"
#include "UI/VLModal.h"
#include "ui/Loader.h"

VLCustomComponents KRVKitSelectedModalComponent::getShippedItems() {
    KRVKitSelectedModalComponentParams card;
    card.authorTextPath = "titleSubcategory";
    card.songNameTextPath = "titleNameSong";
    card.imageLoaderPath = "thumbnail.thumb";
    card.playButtonPath = "btnPlaySong";
    card.closeButtonPath = "btnClose";
    card.translatableItems = {{"btnPlaySong.titleUnlock", "app.menu.component_rewarded_modal.get_this_song", true},
                              {"btnPlaySong.titleTryForFree", "app.menu.component_rewarded_modal.watch_short_video"}};
    return {{"ui://GlobalComponents/pageModalDownload", [] { return VLModal::create("modal"); }},
            bindItem<KRVKitSelectedModalComponent>("ui://GlobalComponents/componentModal", card)};
}

void KRVKitSelectedModalComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& paths = params<KRVKitSelectedModalComponentParams>();
    with(paths.authorTextPath, author_);
    with(paths.songNameTextPath, songName_);
    with(paths.imageLoaderPath, image_);
    // Null when the loader holds a component of another type; setKit() then leaves the thumbnail
    // out.
    thumbnail_ = dynamic_cast<KRVKitSelectedModalThumbnailComponent*>(
        VLFairyUtils::getLoaderContent(this, paths.thumbnailLoaderPath));

    bindClick(paths.playButtonPath, [this] {
        // Copied as in close(): the callback may replace the handler or remove the card while it
        // runs.
        if (const auto play = onPlayKit_)
            play();
    });
    bindClick(paths.closeButtonPath, [this] { close(); });
    closeOnBackKey([this] { close(); });
}

void KRVKitSelectedModalComponent::setKit(VLKit* kit) {
    VLFairyUtils::setText(author_, VLString::uppercased(kit->getAuthorName()));
    VLFairyUtils::setText(songName_, VLString::uppercased(kit->getMusicName()));
    if (thumbnail_)
        thumbnail_->setKit(kit);
    if (image_) {
        const auto* catalogueKit = dynamic_cast<KRVKit*>(kit);
        // Only a KRVKit supplies a cover here. The URL is set for other kits too, so that the
        // cover of the kit before does not stay.
        image_->setUrl(catalogueKit ? catalogueKit->getImageUrl() : "");
    }
}

void KRVKitSelectedModalComponent::close() {
    // A copy, since the callback removes this card.
    if (const auto onClose = onClose_)
        onClose();
}
