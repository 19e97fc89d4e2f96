/*
 * Queues a message for each reported failure to read or save user data, and shows the queue once
 * the top scene can hold it. Both failure listeners try at once, and every scene change event
 * tries again, so a message that arrives too early stays in `due_` until then.
 */
#include "UI/VLUnsavedDataAlert.h"

#include "Misc/VLLocalization.h"
#include "Scene/VLAppSplashScene.h"
#include "Scene/VLBaseSceneEvents.h"
#include "Scene/VLLibrarySplashScene.h"
#include "UI/VLAlertComponent.h"
#include "engine/Director.h"

#include <utility>

VLUnsavedDataAlert* VLUnsavedDataAlert::shared() {
    // Never deleted, so the `this` that the listeners capture stays valid.
    static auto* const instance = new VLUnsavedDataAlert;
    return instance;
}

void VLUnsavedDataAlert::initialize() {
    tokens_.clear();
    due_.clear();
    toldNothingIsSaved_ = false;
    tokens_.listen<velmolib::Event::UserDataNotRead>([this](const velmolib::Event::UserDataNotRead& event) {
        // Once set, it stays set until the next `initialize`, even if a later event is not
        // `inPlace`.
        toldNothingIsSaved_ = toldNothingIsSaved_ || event.inPlace;
        due_.push_back(
            {event.inPlace ? "app.messages.progress_not_opened" : "app.messages.progress_not_read", {event.keptAt}});
        showWhenPossible();
    });
    tokens_.listen<velmolib::Event::UserDataNotSaved>([this](const velmolib::Event::UserDataNotSaved& failure) {
        // Said already, and the storage is not to blame.
        if (toldNothingIsSaved_)
            return;
        due_.push_back({getReasonKey(failure), {}});
        showWhenPossible();
    });
    tokens_.listen<VLBaseSceneChangeSceneEvent>([this] { showWhenPossible(); });
}

void VLUnsavedDataAlert::showWhenPossible() {
    auto* scene = dynamic_cast<VLBaseScene*>(engine::Director::shared()->getTopScene());
    // A splash would take the message with it before it could be read.
    if (due_.empty() || !scene || dynamic_cast<velmolib::VLAppSplashScene*>(scene) ||
        dynamic_cast<velmolib::VLSplashScene*>(scene))
        return;
    // The queue is emptied before the first alert appears, so a call made while showing one finds
    // nothing to repeat.
    for (const auto& [key, arguments] : std::exchange(due_, {}))
        VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"), VLLocalization::get(key, arguments));
}

const char* VLUnsavedDataAlert::getReasonKey(const velmolib::Event::UserDataNotSaved& failure) {
    const std::error_code& cause = failure.cause;
    // A blocked save is reported as such whatever its `cause` holds; the error code decides only
    // between the other two texts.
    if (failure.blocked)
        return "app.messages.progress_not_saved_blocked";
    if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
        cause == std::errc::read_only_file_system)
        return "app.messages.progress_not_saved_refused";
    return "app.messages.progress_not_saved";
}
