/*
 * Registers the strategies that remote config can choose from and turns the host's calls into
 * events on the shared bus. The methods do no work of their own: whichever strategy is listening
 * builds the scene or styles the buttons. Results come back through the pointer carried in the
 * event.
 */
#include "Strategies/KRV/KRVAppStrategy.h"

#include "RemoteConfig/VLRemoteConfig.h"
#include "Strategies/KRV/KRVKitSelectedStrategies.h"
#include "Strategies/KRV/KRVSceneStrategies.h"
#include "Strategies/KitStrategies.h"
#include "Strategies/MenuCloseStrategies.h"
#include "Strategies/MenuOpenStrategies.h"
#include "Strategies/SaveRecordingStrategies.h"
#include "Strategies/TutorialStrategies.h"

namespace krv {

AppStrategy::AppStrategy() {
    // A fetch repeats the choice made at the end of this constructor, so a strategy can be swapped
    // while the app runs.
    tokens_.listen<velmolib::events::OnRemoteConfigFetched>([this] { configure(); });

    factory_.registerStrategy<KitCreatedInterstitialStrategy>();
    factory_.registerStrategy<KitCreatedFreeStrategy>();
    factory_.registerStrategy<KitSelectedInterstitialStrategy>();
    factory_.registerStrategy<KitSelectedInterstitialModalStrategy>();
    factory_.registerStrategy<KitSelectedFreeStrategy>();
    factory_.registerStrategy<KitSelectedRewardedStrategy>();
    factory_.registerStrategy<KitSelectedRewardedModalStrategy>();
    factory_.registerStrategy<TutorialOpenInterstitialStrategy>();
    factory_.registerStrategy<TutorialOpenRewardedStrategy>();
    factory_.registerStrategy<TutorialOpenFreeStrategy>();
    factory_.registerStrategy<TutorialCloseInterstitialStrategy>();
    factory_.registerStrategy<TutorialCloseFreeStrategy>();
    factory_.registerStrategy<MenuOpenInterstitialStrategy>();
    factory_.registerStrategy<MenuOpenRateAppStrategy>();
    factory_.registerStrategy<MenuCloseInterstitialStrategy>();
    factory_.registerStrategy<MenuCloseFreeStrategy>();
    factory_.registerStrategy<CreateInitialScenePadsStrategy>();
    factory_.registerStrategy<CreateInitialSceneWalkthroughStrategy>();
    factory_.registerStrategy<KitEditOpenFreeStrategy>();
    factory_.registerStrategy<KitEditOpenInterstitialStrategy>();
    factory_.registerStrategy<SaveRecordingFreeStrategy>();
    factory_.registerStrategy<SaveRecordingInterstitialStrategy>();
    factory_.registerStrategy<KRVCreateWalkthroughStrategies::Strategy2Pages>();
    factory_.registerStrategy<KRVCreateWalkthroughStrategies::Strategy4Pages>();
    // Must follow the registrations, since it can choose only among types that the factory knows.
    configure();
}

// Nothing here writes to *result, so the caller should set it to null first to notice that no
// listener answered.
void AppStrategy::onCreateInitialScene(engine::Scene** result) {
    VLEventBus::shared()->post(OnCreateInitialScene{result});
}

// The event has its own copies of completion and origin; a listener that needs them later must
// copy them from the event.
void AppStrategy::onCreateWalkthroughScene(engine::Scene** result, const std::function<void(bool)>& completion,
                                           const std::string& origin, bool startFlag) {
    VLEventBus::shared()->post(OnCreateWalkthroughScene{result, completion, origin, startFlag});
}

void AppStrategy::onStylizePadsSceneButtons(KRVPadsScene* scene) {
    VLEventBus::shared()->post(OnStylizePadsSceneButtons{scene});
}

} // namespace krv
