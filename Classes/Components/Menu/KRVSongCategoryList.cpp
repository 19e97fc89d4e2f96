#include "Components/Menu/KRVSongCategoryList.h"

#include "Controllers/KRV/KRVPreviewers.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Scenes/KRV/KRVSearchScene.h"

void KRVSongCategoryList::onConstruct() {
    VL_TRACE();
    VLFairyComponent::onConstruct();
    songs_.bind(this, "listSongs");
    songs_.withStandAloneRenderer([this](KRVSongCard* card, int index) { itemRenderer(index, card); });
    VLLocalization::localizeTextField(this, "btnTitle.title", "app.general.see_all");
    bindClick("btnTitle", [this] { seeAll(); });
}

void KRVSongCategoryList::setCategory(unsigned index, VLCategory* category) {
    VL_TRACE();
    index_ = index;
    category_ = category;
    kits_ = KRVKit::among(KRVPadsAppManager::shared()->getDatabase()->getKits(category));
    setText(category->getName());
    songs_.setNumItems(kits_.size());
}

void KRVSongCategoryList::itemRenderer(unsigned index, KRVSongCard* card) {
    card->setKit(kits_[index], index);
    if (previewer_)
        card->setStatus(previewer_->statusOf({index_, index}));
    card->setPreviewCallback(onPreviewRequested_);
    card->setClickCallback(onClick_);
}

void KRVSongCategoryList::setCardStatus(unsigned cardIndex, VLPreviewStatus status) {
    VL_TRACE();
    if (KRVSongCard* card = songs_.getComponentAtIndex(cardIndex))
        card->setStatus(status);
}

void KRVSongCategoryList::seeAll() {
    if (category_)
        KRVSearchScene::open(kits_, category_->getName());
}
