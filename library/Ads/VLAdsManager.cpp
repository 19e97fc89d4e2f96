/*
 * Creates placements that own themselves until they close, so callers need not store them.
 */
#include "Ads/VLAdsManager.h"

namespace {

template <typename Placement>
std::shared_ptr<Placement> createHeldUntilClosed(const std::string& name) {
    auto placement = std::make_shared<Placement>(name);
    // The callback holds a pointer to the placement that stores it, a deliberate cycle. Closing
    // resets it, which needs `mutable`, so `show()` has to follow creation.
    placement->addOnClose([self = placement]() mutable { self.reset(); });
    return placement;
}

} // namespace

std::shared_ptr<VLInterstitialPlacement> VLAdsManager::createInterstitialPlacement(const std::string& name) {
    return createHeldUntilClosed<VLInterstitialPlacement>(name);
}

std::shared_ptr<VLRewardedPlacement> VLAdsManager::createRewardedPlacement(const std::string& name) {
    return createHeldUntilClosed<VLRewardedPlacement>(name);
}
