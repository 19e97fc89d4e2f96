#pragma once

#include "Strategies/KitStrategies.h"

namespace krv {

/// A free kit opens after an interstitial. Any other is offered in a modal, for a rewarded ad.
class KitSelectedRewardedModalStrategy : public KitSelectedStrategy {
public:
    static const char* implementationName() { return "strategy_kit_selected_rewarded_modal"; }
    KitSelectedRewardedModalStrategy();
};

/// Every kit opens after an interstitial. One that is not free is offered in a modal first.
class KitSelectedInterstitialModalStrategy : public KitSelectedStrategy {
public:
    static const char* implementationName() { return "strategy_kit_selected_interstitial_modal"; }
    KitSelectedInterstitialModalStrategy();
};

} // namespace krv
