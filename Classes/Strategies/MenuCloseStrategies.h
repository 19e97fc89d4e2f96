/*
 * Declares two ways of leaving the menu, directly or after an interstitial. The interstitial one
 * is the default, so it applies whenever remote config names neither of them, provided that it is
 * registered.
 */
#pragma once

#include "Strategies/BaseStrategy.h"

/// Goes back from the menu to the play screen.
class MenuCloseStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_menu_close"; }
    static const char* defaultImplementationName() { return "strategy_menu_close_interstitial"; }
};

class MenuCloseFreeStrategy : public MenuCloseStrategy {
public:
    static const char* implementationName() { return "strategy_menu_close_free"; }
    MenuCloseFreeStrategy();
};

class MenuCloseInterstitialStrategy : public MenuCloseStrategy {
public:
    static const char* implementationName() { return "strategy_menu_close_interstitial"; }
    MenuCloseInterstitialStrategy();
};
