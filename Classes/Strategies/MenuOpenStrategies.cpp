/*
 * Both listeners end in the same check for the rate-app prompt; the second may put an interstitial
 * before it.
 */
#include "Strategies/MenuOpenStrategies.h"

#include "Managers/VLFactory.h"
#include "Managers/VLPadsAppManager.h"
#include "Scenes/VLMenuScene.h"
#include "Strategies/StrategyActions.h"
#include "Strategies/VLStrategyEvents.h"

namespace {

void showRateAppIfDue(VLMenuScene* menu) {
    VLPadsAppManager* app = VLPadsAppManager::shared();
    if (!app->shouldShowRateApp())
        return;
    ui::Component* view = menu->getView();
    // The prompt is created to fill the menu's view. The flag is set only once a prompt exists, so
    // when the factory returns null the prompt is not marked as shown.
    if (ui::Component* prompt = app->getFactory()->createRateAppComponent(view->getWidth(), view->getHeight())) {
        app->setShowedRateApp(true);
        view->addChild(prompt);
    }
}

} // namespace

MenuOpenRateAppStrategy::MenuOpenRateAppStrategy() {
    tokens_.listen<OnMenuOpened>([](const OnMenuOpened& event) {
        STRATEGY_TRACE("MenuOpenRateAppStrategy - OnMenuOpened");
        showRateAppIfDue(event.scene);
    });
}

MenuOpenInterstitialStrategy::MenuOpenInterstitialStrategy() {
    tokens_.listen<OnMenuOpened>([](const OnMenuOpened& event) {
        STRATEGY_TRACE("MenuOpenInterstitialStrategy - OnMenuOpened");
        // The ad callback keeps this reference, so the menu still exists when the prompt is added
        // to its view after the ad.
        const engine::RefPtr menu(event.scene);
        if (menu->consumeInterstitial())
            strategies::showInterstitial([menu] { showRateAppIfDue(menu); }, "menu_opened");
        else
            showRateAppIfDue(menu);
    });
}
