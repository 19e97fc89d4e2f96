/*
 * Declares the strategies for three moments: a kit was created, a kit was selected, the editor was
 * asked for. Each base supplies a type name and a default name, each implementation adds its own
 * name, and StrategyFactory reads these when a class is registered. The names are matched as
 * strings against remote config, so renaming one breaks the match with configured values.
 */
#pragma once

#include "Strategies/BaseStrategy.h"

/// Opens a user kit that was just made or imported.
class KitCreatedStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_kit_created"; }
    static const char* defaultImplementationName() { return "strategy_kit_created_free"; }
};

// Opens the kit at once, with no ad.
class KitCreatedFreeStrategy : public KitCreatedStrategy {
public:
    static const char* implementationName() { return "strategy_kit_created_free"; }
    KitCreatedFreeStrategy();
};

class KitCreatedInterstitialStrategy : public KitCreatedStrategy {
public:
    static const char* implementationName() { return "strategy_kit_created_interstitial"; }
    KitCreatedInterstitialStrategy();
};

/// Opens the kit that the user chose.
class KitSelectedStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_kit_selected"; }
    // The class with this name is declared in KRV/KRVKitSelectedStrategies.h. It must be
    // registered, or an unknown config value leaves this type without a live strategy.
    static const char* defaultImplementationName() { return "strategy_kit_selected_rewarded_modal"; }
};

// Opens any kit at once without asking isFreeKit(), so a locked kit becomes unlocked at no cost.
class KitSelectedFreeStrategy : public KitSelectedStrategy {
public:
    static const char* implementationName() { return "strategy_kit_selected_free"; }
    KitSelectedFreeStrategy();
};

// Treats free and locked kits alike: each opens once the interstitial has closed.
class KitSelectedInterstitialStrategy : public KitSelectedStrategy {
public:
    static const char* implementationName() { return "strategy_kit_selected_interstitial"; }
    KitSelectedInterstitialStrategy();
};

/// A kit that is not free costs a rewarded ad, or an interstitial when that comes to nothing.
class KitSelectedRewardedStrategy : public KitSelectedStrategy {
public:
    static const char* implementationName() { return "strategy_kit_selected_rewarded"; }
    KitSelectedRewardedStrategy();
};

/// Shows the kit editor.
class KitEditOpenStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_kit_edit_open"; }
    static const char* defaultImplementationName() { return "strategy_kit_edit_open_free"; }
};

class KitEditOpenFreeStrategy : public KitEditOpenStrategy {
public:
    static const char* implementationName() { return "strategy_kit_edit_open_free"; }
    KitEditOpenFreeStrategy();
};

// The editor is pushed only after the interstitial callback, so the current scene stays in place
// until then.
class KitEditOpenInterstitialStrategy : public KitEditOpenStrategy {
public:
    static const char* implementationName() { return "strategy_kit_edit_open_interstitial"; }
    KitEditOpenInterstitialStrategy();
};
