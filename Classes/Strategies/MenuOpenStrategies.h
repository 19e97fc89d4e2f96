#pragma once

#include "Strategies/BaseStrategy.h"

/// Shows the rate-app prompt over the menu when it is due.
class MenuOpenStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_menu_open"; }
    static const char* defaultImplementationName() { return "strategy_menu_open_interstitial"; }
};

class MenuOpenRateAppStrategy : public MenuOpenStrategy {
public:
    static const char* implementationName() { return "strategy_menu_open_free"; }
    MenuOpenRateAppStrategy();
};

/// An interstitial comes first when the menu asks for one.
class MenuOpenInterstitialStrategy : public MenuOpenStrategy {
public:
    static const char* implementationName() { return "strategy_menu_open_interstitial"; }
    MenuOpenInterstitialStrategy();
};
