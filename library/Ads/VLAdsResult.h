#pragma once

/// What every ad callback receives. `Shown` is followed by one closing result; all others are final.
enum class VLAdsResult {
    NotInitialized = 0,
    Unknown = 1,
    /// Remote config has no interstitial for this name.
    NotConfigured = 2,
    /// The name has not been asked for often enough yet.
    CountNotReached = 3,
    /// Closed, with no word on whether it ran to its end.
    Closed = 4,
    /// Closed before its end.
    Skipped = 5,
    /// Ran to its end; a rewarded ad's reward is earned.
    Completed = 6,
    /// On screen now.
    Shown = 7,
    AlreadyShowing = 8,
    /// The minimum interval between two interstitials has not passed.
    TooSoon = 9,
    SetupFailed = 10,
    NoAdAvailable = 11,
    LoadFailed = 12,
    NoConnection = 13,
};
