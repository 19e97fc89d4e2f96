#pragma once

#include "Strategies/BaseStrategy.h"

/// Enters a kit's tutorial, and keeps the play screen's tutorial button in step with the open kit.
class TutorialOpenStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_tutorial_open"; }
    static const char* defaultImplementationName() { return "strategy_tutorial_open_free"; }
};

class TutorialOpenFreeStrategy : public TutorialOpenStrategy {
public:
    static const char* implementationName() { return "strategy_tutorial_open_free"; }
    TutorialOpenFreeStrategy();
};

class TutorialOpenInterstitialStrategy : public TutorialOpenStrategy {
public:
    static const char* implementationName() { return "strategy_tutorial_open_interstitial"; }
    TutorialOpenInterstitialStrategy();
};

/// A rewarded ad unlocks a tutorial for good. Without one it opens after an interstitial, and stays locked.
class TutorialOpenRewardedStrategy : public TutorialOpenStrategy {
public:
    static const char* implementationName() { return "strategy_tutorial_open_rewarded"; }
    TutorialOpenRewardedStrategy();
};

/// Leaves the tutorial.
class TutorialCloseStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_tutorial_close"; }
    static const char* defaultImplementationName() { return "strategy_tutorial_close_free"; }
};

class TutorialCloseFreeStrategy : public TutorialCloseStrategy {
public:
    static const char* implementationName() { return "strategy_tutorial_close_free"; }
    TutorialCloseFreeStrategy();
};

class TutorialCloseInterstitialStrategy : public TutorialCloseStrategy {
public:
    static const char* implementationName() { return "strategy_tutorial_close_interstitial"; }
    TutorialCloseInterstitialStrategy();
};
