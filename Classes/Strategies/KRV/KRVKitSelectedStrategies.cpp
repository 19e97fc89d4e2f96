/*
 * Answers a kit selection with an ad, a modal or both, and then opens the kit. A free kit goes
 * straight to an interstitial; another kit first gets a modal, whose play action opens it directly
 * in one strategy and after an interstitial in the other. The handlers capture no strategy, only
 * the kit, origin and parameters, so they survive a change of strategy.
 */
#include "Strategies/KRV/KRVKitSelectedStrategies.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Managers/KRV/KRVFactory.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Models/VLUserKit.h"
#include "Scene/VLBaseScene.h"
#include "Strategies/StrategyActions.h"
#include "Strategies/VLStrategyEvents.h"
#include "UI/VLModal.h"
#include "engine/Director.h"

namespace krv {

using namespace strategies;

namespace {

// Both strategies end here, so a kit is marked unlocked whenever it is opened, including when no
// modal could be shown. The stack is cut back to the root before the open event is posted.
void openPlainly(VLPadsKit* kit, const std::string& origin) {
    engine::Director::shared()->popToRootScene();
    VLEventBus::shared()->post(events::OpenPadsKit{kit, origin});
    kit->setUnlocked(true);
}

// Used only by the rewarded strategy; the interstitial one opens without this event. The
// selection's own parameters are added after the fixed fields.
void reportAndOpen(VLPadsKit* kit, const std::string& origin, const Parameters& parameters) {
    VLAnalyticsEvent event("kit_selected");
    event.set("kit_name", kit->getName())
        .set("user_kit", dynamic_cast<VLUserKit*>(kit) != nullptr)
        .set("location", origin)
        .set("kit_is_downloaded", kit->isDownloaded());
    for (const auto& [name, value] : parameters)
        event.set(name, value);
    event.send();
    openPlainly(kit, origin);
}

// The scene holds the modal that holds this callback, so the callback must not hold the scene.
std::function<void()> letChooseAgain(VLBaseScene* scene) {
    return [scene] {
        if (scene)
            scene->setIsWaitingOnExit(false);
    };
}

// False means that nothing was shown, and the caller then has to open the kit itself or the tap
// would lead nowhere.
bool present(VLModal* modal, ui::Component* parent) {
    if (!modal || !parent)
        return false;
    parent->addChild(modal);
    modal->show();
    return true;
}

} // namespace

KitSelectedRewardedModalStrategy::KitSelectedRewardedModalStrategy() {
    tokens_.listen<OnKitSelected>([](const OnKitSelected& event) {
        VLDebug::verb(VL_TAG, "KitSelectedRewardedModalStrategy - OnKitSelected - BEGIN", true);
        // The reference keeps the kit alive beyond this event, as the ad and modal callbacks run
        // later.
        const engine::RefPtr kit(event.kit);
        const auto open = [origin = event.origin, parameters = event.parameters](VLPadsKit* chosen) {
            reportAndOpen(chosen, origin, parameters);
        };
        if (isFreeKit(kit))
            return showInterstitial([open, kit] { open(kit); }, event.origin, describeKit(kit));

        const ModalParams params{.kit = kit,
                                 .origin = event.origin,
                                 .onPlay = open,
                                 .onClose = letChooseAgain(event.scene),
                                 .adParams = {{"kit_name", kit->getName()}}};
        // Without a modal or a parent component the kit opens at once, with no ad.
        if (present(KRVPadsAppManager::shared()->getFactory()->createKitUnlockModal(params), event.component))
            VLDebug::verb(VL_TAG, "KitSelectedRewardedModalStrategy - OnKitSelected - END", true);
        else
            open(kit);
    });
}

KitSelectedInterstitialModalStrategy::KitSelectedInterstitialModalStrategy() {
    tokens_.listen<OnKitSelected>([](const OnKitSelected& event) {
        STRATEGY_TRACE("KitSelectedInterstitialModalStrategy - OnKitSelected");
        const engine::RefPtr kit(event.kit);
        const auto open = [kit, origin = event.origin] {
            STRATEGY_TRACE("KitSelectedInterstitialModalStrategy - OnKitSelected - open");
            openPlainly(kit, origin);
        };
        // Serves both as the direct path for a free kit and as the modal's play action.
        const auto showAndOpen = [open, kit, origin = event.origin] {
            STRATEGY_TRACE("KitSelectedInterstitialModalStrategy - OnKitSelected - showInterstitial");
            showInterstitial(open, origin, describeKit(kit));
        };
        if (isFreeKit(kit))
            return showAndOpen();

        KRVFactory* factory = KRVPadsAppManager::shared()->getFactory();
        // The fallback calls open, not showAndOpen, so a failed modal also skips the interstitial.
        if (!present(factory->createKitModal(kit, showAndOpen, letChooseAgain(event.scene)), event.component))
            open();
    });
}

} // namespace krv
