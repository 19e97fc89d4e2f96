/*
 * Both listeners answer OnMenuClosed by popping to the root scene, one at once and one after an
 * interstitial.
 */
#include "Strategies/MenuCloseStrategies.h"

#include "Strategies/StrategyActions.h"
#include "Strategies/VLStrategyEvents.h"
#include "engine/Director.h"

MenuCloseFreeStrategy::MenuCloseFreeStrategy() {
    tokens_.listen<OnMenuClosed>([] {
        STRATEGY_TRACE("MenuCloseFreeStrategy - OnMenuClosed");
        engine::Director::shared()->popToRootScene();
    });
}

MenuCloseInterstitialStrategy::MenuCloseInterstitialStrategy() {
    tokens_.listen<OnMenuClosed>([] {
        STRATEGY_TRACE("MenuCloseInterstitialStrategy - OnMenuClosed");
        // The pop sits in the callback, so the menu stays on the stack until the ad has closed.
        strategies::showInterstitial([] { engine::Director::shared()->popToRootScene(); }, "kit_returned");
    });
}
