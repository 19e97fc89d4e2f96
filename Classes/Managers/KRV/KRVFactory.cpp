/*
 * Builds the product's overlays, lists, screens and modals from items of UI packages, and wires up
 * the kit modals. The simple components come from createSized, which gives null on failure, and
 * the callers here set further properties only on a non-null result. The kit modals are layered:
 * the rewarded modal puts a kit on a card, createKitModal adds the play and close callbacks, and
 * createKitUnlockModal supplies callbacks that show ads and report to analytics.
 */
#include "Managers/KRV/KRVFactory.h"

#include "Ads/VLAdsManager.h"
#include "Components/Lessons/VLKitLessonScreenComponent.h"
#include "Components/Menu/KRVKitSelectedModalComponent.h"
#include "Components/VLKitListComponent.h"
#include "Components/VLRateAppComponent.h"
#include "Components/VLWaitInputComponent.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/VLAppManager.h"
#include "Managers/VLDBManager.h"
#include "UI/VLModal.h"
#include "ui/Package.h"
#include "ui/Screen.h"

namespace {

/// Null when the package cannot make the item, or makes it of another class.
template <class T = ui::Component>
T* createSized(const std::string& package, const std::string& item, const engine::Size& size) {
    T* object = dynamic_cast<T*>(ui::Package::createObject(package, item));
    if (object)
        object->setSize(size);
    return object;
}

KRVKitSelectedModalComponent* cardOf(VLModal* modal) {
    return VLFairyUtils::findChild<KRVKitSelectedModalComponent>(modal, "modal", false);
}

// The callbacks copy params, which keeps the kit referenced and the caller's functions available
// after this function has returned, while the ad is showing.
void earnKit(const ModalParams& params) {
    const auto onCompleted = [params](bool rewarded) {
        // An ad that completes without a reward leaves the kit unearned and reports nothing.
        if (rewarded && params.onPlay) {
            KRVAnalytics::unlockKitModalAction(params.kit->getName(), params.origin, "watch_rewarded");
            params.onPlay(params.kit);
        }
    };
    const auto onFailToShow = [params](VLAdsResult) {
        // Runs when the interstitial closes, so onPlay is still reached though no rewarded ad
        // could be shown; this path sends no "watch_rewarded".
        const auto play = [params] {
            if (params.onPlay)
                params.onPlay(params.kit);
        };
        VLAdsManager::createInterstitialPlacement(params.origin)->addParams(params.adParams)->addOnClose(play)->show();
    };
    VLAdsManager::createRewardedPlacement(params.origin)
        ->addParams(params.adParams)
        ->addOnCompleted(onCompleted)
        ->addOnFailToShow(onFailToShow)
        ->show();
}

} // namespace

ui::Component* KRVFactory::createRateAppComponent(float width, float height) {
    // Comes before createSized, so the binding is in place when the item is made.
    VLRateAppComponent::bindShippedItem();
    return createSized("GlobalComponents", "componentRateApp", {width, height});
}

VLWaitInputComponent* KRVFactory::createWaitInputOverlay(const engine::Size& size,
                                                         const std::function<void()>& onInput) {
    auto* overlay = createSized<VLWaitInputComponent>("ScreenPads", "componentStartTutorial", size);
    if (overlay)
        overlay->onInput = onInput;
    return overlay;
}

ui::Component* KRVFactory::createOverlay(const engine::Size& size) {
    return createSized("ScreenPads", "OverlayComponent", size);
}

ui::Component* KRVFactory::createDarkOverlay(const engine::Size& size) {
    return createSized("GlobalComponents", "componentBackDarkFullpage", size);
}

VLKitLessonScreenComponent* KRVFactory::createKitLessonScreen(const engine::Vec2& position, const engine::Size& size,
                                                              const std::shared_ptr<KRVKitLesson>& lesson) {
    auto* screen = createSized<VLKitLessonScreenComponent>("MenuScene", "componentLessonScreen", size);
    if (screen) {
        screen->setPosition(position);
        screen->setKitLesson(lesson);
    }
    return screen;
}

VLKitListComponent* KRVFactory::createKitLessonList(const engine::Vec2& position, const engine::Size& size) {
    auto* list = createSized<VLKitListComponent>("MenuScene", "listSchool", size);
    if (list) {
        list->setPosition(position);
        list->setItems(VLAppManager::shared()->getDatabase()->getKits());
    }
    return list;
}

VLModal* KRVFactory::createKitLessonRewardedModal(VLPadsKit* kit) {
    auto* modal = VLFairyUtils::create<VLModal>("GlobalComponents", "pageModalDownload");
    KRVKitSelectedModalComponent* card = cardOf(modal);
    // Without a card there is nothing to put the kit on, so the caller gets null.
    if (!card)
        return nullptr;
    modal->setSize(ui::Screen::getSize());
    card->setKit(kit);
    return modal;
}

VLModal* KRVFactory::createKitModal(VLPadsKit* kit, std::function<void()> onPlay, std::function<void()> onClose) {
    VLModal* modal = createKitLessonRewardedModal(kit);
    if (!modal)
        return nullptr;
    // Cannot be null here: createKitLessonRewardedModal has already found the same card.
    KRVKitSelectedModalComponent* card = cardOf(modal);
    card->setPlayKitCallback(std::move(onPlay));
    // onClose runs while the modal is still in place; removal comes last because it may release
    // the modal.
    card->setCloseCallback([modal, onClose = std::move(onClose)] {
        if (onClose)
            onClose();
        modal->removeFromParent();
    });
    // A tap beside the card would only hide it, and leave the scene beneath waiting for an answer.
    if (ui::Object* background = modal->getChild("backgroundOpacity"))
        background->addClickListener([card](ui::EventContext&) { card->close(); });
    return modal;
}

VLModal* KRVFactory::createKitUnlockModal(const ModalParams& params) {
    const auto onClose = [params] {
        KRVAnalytics::unlockKitModalAction(params.kit->getName(), params.origin, "close");
        if (params.onClose)
            params.onClose();
    };
    // The play callback starts the ad and leaves the modal up; the close callback reports first
    // and then runs the caller's onClose, after which createKitModal removes the modal.
    VLModal* modal = createKitModal(
        params.kit, [params] { earnKit(params); }, onClose);
    if (modal)
        KRVAnalytics::unlockKitModalShowed(params.kit->getName(), params.origin);
    return modal;
}
