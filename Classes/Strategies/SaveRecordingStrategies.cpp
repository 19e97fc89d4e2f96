/*
 * Finishes a saved recording through one helper, either at once or from the callback of an
 * interstitial.
 */
#include "Strategies/SaveRecordingStrategies.h"

#include "Scenes/VLSaveRecordScene.h"
#include "Strategies/StrategyActions.h"
#include "Strategies/VLStrategyEvents.h"

namespace {

// Sharing comes before quitting because both are called on the same scene, and quitScene() leaves
// it.
void finish(VLSaveRecordScene* scene, bool share) {
    if (share)
        scene->share();
    scene->quitScene();
}

} // namespace

SaveRecordingFreeStrategy::SaveRecordingFreeStrategy() {
    tokens_.listen<OnRecordingSaved>([](const OnRecordingSaved& event) {
        STRATEGY_TRACE("SaveRecordingFreeStrategy - OnRecordingSaved");
        finish(event.scene, event.share);
    });
}

SaveRecordingInterstitialStrategy::SaveRecordingInterstitialStrategy() {
    tokens_.listen<OnRecordingSaved>([](const OnRecordingSaved& event) {
        STRATEGY_TRACE("SaveRecordingInterstitialStrategy - OnRecordingSaved");
        // The event is only a reference, so the callback copies the share flag and holds the scene
        // through a RefPtr until the ad has closed.
        const auto onClose = [scene = engine::RefPtr(event.scene), share = event.share] {
            STRATEGY_TRACE("SaveRecordingInterstitialStrategy - OnRecordingSaved - showInterstitial Callback");
            finish(scene, share);
        };
        strategies::showInterstitial(onClose, "save_recording");
    });
}
