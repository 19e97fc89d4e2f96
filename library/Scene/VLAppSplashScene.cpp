/*
 * Runs the splash as a chain in which each step starts the next: the timer, the consent check, the
 * tracking confirmation, then the scene change. Steps with nothing to ask are passed over at once,
 * while the others continue from their callback. The answers are kept in the app manager, which
 * the last step reads to choose the next scene.
 */
#include "Scene/VLAppSplashScene.h"

#include "API/VLAPI.h"
#include "Application/VLInitializer.h"
#include "Managers/VLAppManager.h"
#include "engine/Director.h"

namespace velmolib {

void VLAppSplashScene::onEnter() {
    VLBaseScene::onEnter();
    scheduleOnce("LoadSchedule", getSplashTime(), [this] { checkConsentRequirement(); });
}

void VLAppSplashScene::checkConsentRequirement() {
    VLAppManager* app = VLAppManager::shared();
    if (!app->shouldCheckGDPRRequirement())
        return onSplashAnimationEnded();

    app->getApi()->checkGDPRRequirement(lifetime_.guard([this, app](bool required) {
        // The answer is stored first: were the app to end between the two, it would only ask again.
        app->setGDPRRequired(required);
        app->setShouldCheckGDPRRequirement(false);
        onSplashAnimationEnded();
    }));
}

void VLAppSplashScene::onSplashAnimationEnded() {
    VLInitializer* initializer = VLInitializer::shared();
    // The answer itself is ignored here: granted or refused, the splash moves on.
    if (initializer->needsIDFAConfirmation())
        initializer->askForIDFAConfirmation(lifetime_.guard([this](bool) { advanceToNextScene(); }));
    else
        advanceToNextScene();
}

void VLAppSplashScene::advanceToNextScene() {
    VLAppManager* app = VLAppManager::shared();
    // The consent scene needs three things: consent is required, it was not shown before, and the
    // app supplies such a scene. If one is lacking, `next` is null and the initial scene follows.
    engine::Scene* next = app->isGDPRRequired() && !app->wasGDPRAlreadyShowed() ? app->getGDPRScene() : nullptr;
    if (!next) {
        app->setUserConsent(app->userConsent());
        next = app->getInitialScene();
    }
    engine::Director::shared()->replaceScene(next);
}

} // namespace velmolib
