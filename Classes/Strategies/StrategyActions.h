#pragma once

#include <functional>
#include <map>
#include <string>

class VLPadsKit;

/// The steps that several strategies share.
namespace strategies {

using Parameters = std::map<std::string, std::string>;

/// `callback` runs exactly once: when the ad has closed, or at once when none is shown.
void showInterstitial(std::function<void()> callback, const std::string& placementName,
                      const Parameters& parameters = {});

/// The analytics parameter that names the kit.
Parameters describeKit(const VLPadsKit* kit);

/// Reports a rewarded ad that is on screen, or that has been watched to its end.
void reportRewardedShowed(const std::string& origin, const VLPadsKit* kit);
void reportRewardedCompleted(const std::string& origin, const VLPadsKit* kit);

/// Whether the kit is unlocked, or the user has not used up the free kits yet.
bool isFreeKit(const VLPadsKit* kit);

/// Unlocks the kit, has the play screen open it, goes back there and counts the selection.
void openKit(VLPadsKit* kit, const std::string& origin);

} // namespace strategies
