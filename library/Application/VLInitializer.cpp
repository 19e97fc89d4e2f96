/*
 * Brings the library's services up one after another, between two lists of handlers that other
 * code fills beforehand. `initialize` runs the pre-handlers, sets the HTTP timeouts, initializes
 * each service in turn and then runs the post-handlers, where the application starts its first
 * scene. Handlers must therefore be added before their list is run.
 */
#include "Application/VLInitializer.h"

#include "Analytics/VLAnalytics.h"
#include "Application/VLApplication.h"
#include "Audio/VLAudioEngine.h"
#include "Audio/VLAudioManager.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLUserData.h"
#include "Notifications/VLLocalNotificationManager.h"
#include "Notifications/VLNotificationManager.h"
#include "RemoteConfig/VLRemoteConfig.h"
#include "Services/VLLoadingView.h"
#include "Services/VLNativeAlert.h"
#include "SoundEffects/VLSoundController.h"
#include "UI/VLUnsavedDataAlert.h"
#include "engine/HttpClient.h"

namespace {

constexpr int HttpTimeoutSeconds = 6;

} // namespace

VLInitializer* VLInitializer::shared() {
    // Created on first use and never destroyed, so the pointer stays valid until the process ends.
    static auto* const instance = new VLInitializer_Android;
    return instance;
}

void VLInitializer::addPreInitialization(Handler handler) {
    preHandlers_.push_back(std::move(handler));
}

void VLInitializer::addPostInitialization(Handler handler) {
    postHandlers_.push_back(std::move(handler));
}

void VLInitializer::initialize() {
    VLDebug::log("Initializer", "Initializing");
    callInitializationHandlers(preHandlers_);

    // Set ahead of the services, so requests they make while initializing already have these
    // limits.
    engine::HttpClient::shared()->setConnectTimeout(HttpTimeoutSeconds);
    engine::HttpClient::shared()->setReadTimeout(HttpTimeoutSeconds);

    VLNativeAlert::shared()->initialize();
    VLUnsavedDataAlert::shared()->initialize();
    VLUserData::shared()->initialize();
    VLLocalization::shared()->initialize();
    VLCocosThread::initialize();
    // The audio engine belongs to the application object, so that must exist and be a
    // `VLApplication` by now.
    VLApplication::shared()->getAudioEngine()->initialize();
    VLAudioManager::shared()->initialize();
    VLSoundController::shared()->initialize();
    VLLoadingView::shared()->initialize();
    VLAnalytics::shared()->initialize();
    VLRemoteConfig::shared()->initialize();
    VLNotificationManager::shared()->initialize();
    VLLocalNotificationManager::shared()->initialize();

    callInitializationHandlers(postHandlers_);
}

bool VLInitializer::needsIDFAConfirmation() {
    return false;
}

void VLInitializer::askForIDFAConfirmation(const std::function<void(bool)>& callback) {
    // Answers at once, before this call returns, and with a refusal.
    callback(false);
}

void VLInitializer::callInitializationHandlers(std::vector<Handler>& handlers) {
    // The list is emptied before the first handler runs, so each handler runs once, and one that
    // adds to the same list does not disturb this loop. What it adds stays in the list and is not
    // run in this pass.
    for (const Handler& handler : std::exchange(handlers, {}))
        handler();
}
