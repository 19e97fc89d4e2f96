/*
 * Turns the app's calls into messages on the shared event bus, so a caller needs no knowledge of
 * who listens. A hook wraps its arguments in the struct for its moment and posts that, keeping
 * nothing itself. The factory is touched in `configure` alone, which reads the remote values
 * through the app manager.
 */
#include "Strategies/VLPadsAppStrategy.h"

#include "Ads/VLAds.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsConfiguration.h"

void VLPadsAppStrategy::configure() {
    // The manager must hold its configuration by now, since the interval is read from it straight
    // away.
    VLAds::shared()->setMinInterstitialInterval(VLPadsAppManager::shared()->getConfiguration()->interstitialInterval());
    factory_.configure();
}

void VLPadsAppStrategy::onKitCreated(VLPadsKit* kit) {
    VLEventBus::shared()->post(OnKitCreated{kit});
}

void VLPadsAppStrategy::onKitSelected(const OnKitSelected& selection) {
    // Posts a copy, so the caller's selection keeps its origin and parameters.
    VLEventBus::shared()->post(OnKitSelected(selection));
}

void VLPadsAppStrategy::onKitLoaded(VLPadsScene* scene, VLPadsKit* kit) {
    VLEventBus::shared()->post(OnKitLoad{kit, scene});
}

void VLPadsAppStrategy::onWillLoadKit(VLPadsScene* scene, VLPadsKit* kit) {
    VLEventBus::shared()->post(OnWillLoadKit{kit, scene});
}

void VLPadsAppStrategy::onMenuOpened(VLMenuScene* scene) {
    VLEventBus::shared()->post(OnMenuOpened{scene});
}

void VLPadsAppStrategy::onMenuClosed() {
    VLEventBus::shared()->post(OnMenuClosed{});
}

void VLPadsAppStrategy::onTutorialPressed(VLPadsScene* scene, VLPadsKit* kit) {
    VLEventBus::shared()->post(OnTutorialPressed{kit, scene});
}

void VLPadsAppStrategy::onTutorialClose(VLPadsScene* scene) {
    VLEventBus::shared()->post(OnTutorialClosed{scene});
}

void VLPadsAppStrategy::onEditKitOpened(engine::Scene* editor) {
    VLEventBus::shared()->post(OnEditKitPressed{editor});
}

void VLPadsAppStrategy::onSaveRecording(VLSaveRecordScene* scene, bool share) {
    VLEventBus::shared()->post(OnRecordingSaved{scene, share});
}
