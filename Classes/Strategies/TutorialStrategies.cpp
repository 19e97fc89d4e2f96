/*
 * Opens and closes tutorials, with or without an ad, and sets the play screen's button pages when
 * a kit loads. PendingTutorial carries an opening across an ad and refreshes the buttons before
 * the tutorial starts. In the rewarded strategy an unlock is stored for each kit in VLUserData;
 * that flag decides both whether a press needs an ad and whether the button shows a lock. The
 * showLock argument tells the shared refresh whether the strategy in force uses locks.
 */
#include "Strategies/TutorialStrategies.h"

#include "Ads/VLAds.h"
#include "Controllers/VLTutorialController.h"
#include "Fairy/VLFairyUtils.h"
#include "Managers/VLPadsAppManager.h"
#include "Misc/VLUserData.h"
#include "Models/VLUserKit.h"
#include "Scenes/VLPadsScene.h"
#include "Strategies/StrategyActions.h"
#include "Strategies/VLStrategyEvents.h"
#include "ui/Button.h"
#include "ui/Controller.h"

using namespace strategies;

namespace {

constexpr const char* TutorialPlacement = "tutorial_opened";
constexpr const char* RewardedOrigin = "kit_tutorial_unlocked";

// Pages of the play screen's controllers.
constexpr int TutorialKitPage = 0;
constexpr int UserKitPage = 2;
// These two pages belong to the "adsController" of the tutorial button, so sharing the value 0
// with TutorialKitPage causes no clash.
constexpr int UnlockedPage = 0;
constexpr int LockedPage = 1;

// A kit with id "12" gets the key "tutorial_unlocked12". Changing the prefix would make unlocks
// that are already stored unreachable.
std::string getUnlockKey(const VLPadsKit* kit) {
    return "tutorial_unlocked" + kit->getId();
}

// The default kit counts as unlocked without a stored flag; for any other kit a missing flag means
// locked.
bool isTutorialUnlocked(const VLPadsKit* kit) {
    return kit->getId() == VLPadsAppManager::shared()->getDefaultKitId() ||
           VLUserData::shared()->getBool(getUnlockKey(kit), false);
}

void selectPage(ui::Controller* controller, int page) {
    if (controller)
        controller->setSelectedIndex(page);
}

// User kits are tested first and touch only the user kit controller. A null kit fails the cast and
// the second test, so it changes nothing, as does an ordinary kit whose tutorial update time is
// not above 0.
void refreshScreenButtons(VLPadsScene* scene, const VLPadsKit* kit, bool showLock) {
    VL_TRACE();
    if (dynamic_cast<const VLUserKit*>(kit)) {
        selectPage(scene->getUserKitController(), UserKitPage);
    } else if (kit && kit->getTutorialUpdateTime() > 0) {
        selectPage(scene->getUserKitController(), TutorialKitPage);
        selectPage(scene->getAnimController(), TutorialKitPage);
        // With showLock true, a kit that is neither the default nor stored as unlocked selects
        // page 1; once its flag is stored, the same call selects page 0. With showLock false it is
        // page 0 whatever is stored.
        VLFairyUtils::setControllerIndex(scene->getTutorialButton(), "adsController",
                                         showLock && !isTutorialUnlocked(kit) ? LockedPage : UnlockedPage);
    }
}

void onTutorialOpened(VLPadsScene* scene, VLPadsKit* kit) {
    VL_TRACE();
    // The mode is read when the tutorial really opens, which may be after an ad, and is set before
    // the controller enters the tutorial.
    scene->getTutorialController()->setTutorialMode(VLPadsAppManager::shared()->getTutorialMode());
    scene->getTutorialController()->enterTutorialMode(kit);
    scene->onTutorialEnter();
}

/// A tutorial that is about to open. Keeps its scene and kit alive for as long as an ad takes.
struct PendingTutorial {
    engine::RefPtr<VLPadsScene> scene;
    engine::RefPtr<VLPadsKit> kit;
    bool showLock;

    void open() const {
        refreshScreenButtons(scene, kit, showLock);
        onTutorialOpened(scene, kit);
    }

    void openAfterInterstitial(const Parameters& parameters, const char* traceName) const {
        // The whole struct is copied into the callback, because the original is a local or
        // temporary of the event handler and may be gone when the ad closes. Capturing this would
        // leave a dangling pointer.
        const auto onClose = [tutorial = *this, traceName] {
            STRATEGY_TRACE(traceName);
            tutorial.open();
        };
        showInterstitial(onClose, TutorialPlacement, parameters);
    }
};

void openAfterRewarded(const PendingTutorial& tutorial) {
    VLAds::shared()->showRewarded([tutorial](VLAdsResult result) {
        STRATEGY_TRACE("TutorialOpenRewardedStrategy - OnTutorialPressed - showRewarded Callback");
        // Shown only sends a report. The tutorial opens on Completed, or through the fallback on
        // any other result.
        if (result == VLAdsResult::Shown) {
            reportRewardedShowed(RewardedOrigin, tutorial.kit);
        } else if (result == VLAdsResult::Completed) {
            reportRewardedCompleted(RewardedOrigin, tutorial.kit);
            // The unlock must be stored before open(), whose refresh reads the flag. In the other
            // order the button would still show the locked page.
            VLUserData::shared()->setBool(getUnlockKey(tutorial.kit), true, true);
            tutorial.open();
        } else {
            VLDebug::verb(
                VL_TAG,
                "TutorialOpenRewardedStrategy - OnTutorialPressed - rewarded not showed, will try interstitial - BEGIN",
                true);
            // No unlock is stored on this path. The tutorial opens this time, but open() leaves
            // the button on the locked page and the next press asks for a rewarded ad again.
            tutorial.openAfterInterstitial(
                describeKit(tutorial.kit),
                "TutorialOpenRewardedStrategy - OnTutorialPressed - showInterstitial callback");
            VLDebug::verb(VL_TAG, "TutorialOpenRewardedStrategy - OnTutorialPressed - rewarded not showed - END", true);
        }
    });
}

// The token reference is used only to subscribe; the listener keeps its own copies of showLock and
// the trace name pointer, which must therefore be a string literal.
void refreshOnKitLoad(VLEventTokens& tokens, const char* traceName, bool showLock) {
    tokens.listen<OnKitLoad>([traceName, showLock](const OnKitLoad& event) {
        STRATEGY_TRACE(traceName);
        refreshScreenButtons(event.scene, event.kit, showLock);
    });
}

} // namespace

TutorialOpenFreeStrategy::TutorialOpenFreeStrategy() {
    tokens_.listen<OnTutorialPressed>([](const OnTutorialPressed& event) {
        STRATEGY_TRACE("TutorialOpenFreeStrategy - OnTutorialPressed");
        PendingTutorial{event.scene, event.kit, false}.open();
    });
    refreshOnKitLoad(tokens_, "TutorialOpenFreeStrategy - OnKitLoad", false);
}

TutorialOpenInterstitialStrategy::TutorialOpenInterstitialStrategy() {
    tokens_.listen<OnTutorialPressed>([](const OnTutorialPressed& event) {
        STRATEGY_TRACE("TutorialOpenInterstitialStrategy - OnTutorialPressed");
        const PendingTutorial tutorial{event.scene, event.kit, false};
        const VLPadsAppManager* app = VLPadsAppManager::shared();
        // On the first start with no kit selected yet, the tutorial opens without an ad. After one
        // selection counted by openKit(), or from the second start on, the interstitial comes
        // first.
        const bool isNewcomer = app->getGameStartCount() == 1 && app->getKitSelectionsCount() == 0;
        if (isNewcomer)
            tutorial.open();
        else
            tutorial.openAfterInterstitial(
                {}, "TutorialOpenInterstitialStrategy - OnTutorialPressed - showInterstitial Callback");
    });
    refreshOnKitLoad(tokens_, "TutorialOpenInterstitialStrategy - OnKitLoad", false);
}

TutorialOpenRewardedStrategy::TutorialOpenRewardedStrategy() {
    tokens_.listen<OnTutorialPressed>([](const OnTutorialPressed& event) {
        STRATEGY_TRACE("TutorialOpenRewardedStrategy - OnTutorialPressed");
        // showLock is true here so that the refresh inside open() reflects the stored unlock.
        if (!isTutorialUnlocked(event.kit))
            return openAfterRewarded({event.scene, event.kit, true});
        VLDebug::verb(VL_TAG, "TutorialOpenRewardedStrategy - OnTutorialPressed - Tutorial already unlocked", true);
        // Goes straight to the tutorial and leaves the button pages as they are, unlike
        // PendingTutorial::open().
        onTutorialOpened(event.scene, event.kit);
    });
    // The same showLock value as for a press keeps the button consistent between loading a kit and
    // opening its tutorial.
    refreshOnKitLoad(tokens_, "TutorialOpenRewardedStrategy - OnKitLoad", true);
}

TutorialCloseFreeStrategy::TutorialCloseFreeStrategy() {
    tokens_.listen<OnTutorialClosed>([](const OnTutorialClosed& event) {
        STRATEGY_TRACE("TutorialCloseFreeStrategy - OnTutorialClosed");
        event.scene->onTutorialExit();
    });
}

TutorialCloseInterstitialStrategy::TutorialCloseInterstitialStrategy() {
    tokens_.listen<OnTutorialClosed>([](const OnTutorialClosed& event) {
        STRATEGY_TRACE("TutorialCloseInterstitialStrategy - OnTutorialClosed");
        // The tutorial is left only when the callback runs, so the scene is held through a RefPtr
        // until the ad has closed.
        showInterstitial([scene = engine::RefPtr(event.scene)] { scene->onTutorialExit(); }, "tutorial_closed");
    });
}
