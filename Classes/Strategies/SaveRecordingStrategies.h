#pragma once

#include "Strategies/BaseStrategy.h"

/// Shares a saved recording when that was asked for, and leaves the save scene.
class SaveRecordingStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_save_recording"; }
    static const char* defaultImplementationName() { return "strategy_save_recording_free"; }
};

class SaveRecordingFreeStrategy : public SaveRecordingStrategy {
public:
    static const char* implementationName() { return "strategy_save_recording_free"; }
    SaveRecordingFreeStrategy();
};

class SaveRecordingInterstitialStrategy : public SaveRecordingStrategy {
public:
    static const char* implementationName() { return "strategy_save_recording_interstitial"; }
    SaveRecordingInterstitialStrategy();
};
