#include "Components/Menu/KRVSongCard.h"

#include "Components/KRVLocalizationHelper.h"
#include "Controllers/VLAudioPreviewer.h"
#include "Misc/VLDebug.h"
#include "Strategies/StrategyActions.h"
#include "ui/Loader.h"

void KRVSongCard::onConstruct() {
    VLFairyComponent::onConstruct();
    if (with("btnPreview", previewButton_)) {
        previewButton_->addClickListener([this](ui::EventContext& context) {
            context.stopPropagation();
            notify(onPreview_);
        });
    }
    addClickListener([this](ui::EventContext&) { notify(onClick_); });
}

void KRVSongCard::notify(Callback callback) {
    if (callback && kit_)
        callback(kit_, index_);
}

void KRVSongCard::setKit(KRVKit* kit, unsigned index) {
    VL_TRACE();
    kit_ = kit;
    index_ = index;

    const auto& genres = kit->getSubGenres();
    VLFairyUtils::setText(getChild("titleName"), kit->getName());
    VLFairyUtils::setText(getChild("titleSubCategory"), genres.empty() ? "" : genres.front().getName());
    VLFairyUtils::setText(getChildByPath("difficulty.title"),
                          KRVLocalizationHelper::localizeDifficulty(kit->getDifficulty()));
    if (auto* cover = findChild<ui::Loader>("thumb.thumb", false))
        cover->setUrl(kit->getImageUrl());
    setControllerIndex("ads", kit->isUnlocked());
    setControllerValue("price", strategies::isFreeKit(kit) ? "free" : "video");
}

void KRVSongCard::setStatus(VLPreviewStatus status) {
    const bool downloading = status == VLPreviewStatus::Downloading;
    VLFairyUtils::setControllerIndex(previewButton_, "button", downloading || status == VLPreviewStatus::Playing);
    VLFairyUtils::setControllerIndex(previewButton_, "waiting", downloading);
}
