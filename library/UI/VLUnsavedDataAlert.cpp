#include "UI/VLUnsavedDataAlert.h"

#include "Misc/VLLocalization.h"
#include "Scene/VLAppSplashScene.h"
#include "Scene/VLBaseSceneEvents.h"
#include "Scene/VLLibrarySplashScene.h"
#include "UI/VLAlertComponent.h"
#include "engine/Director.h"

VLUnsavedDataAlert* VLUnsavedDataAlert::shared() {
    static auto* const instance = new VLUnsavedDataAlert;
    return instance;
}

void VLUnsavedDataAlert::initialize() {
    tokens_.clear();
    tokens_.listen<velmolib::Event::UserDataNotSaved>([this](const velmolib::Event::UserDataNotSaved& failure) {
        failure_ = failure;
        due_ = true;
        showWhenPossible();
    });
    tokens_.listen<VLBaseSceneChangeSceneEvent>([this] { showWhenPossible(); });
}

void VLUnsavedDataAlert::showWhenPossible() {
    auto* scene = dynamic_cast<VLBaseScene*>(engine::Director::shared()->getTopScene());
    // A splash would take the message with it before it could be read.
    if (!due_ || !scene || dynamic_cast<velmolib::VLAppSplashScene*>(scene) ||
        dynamic_cast<velmolib::VLSplashScene*>(scene))
        return;
    due_ = false;
    VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"), VLLocalization::get(getReasonKey()));
}

const char* VLUnsavedDataAlert::getReasonKey() const {
    const std::error_code& cause = failure_.cause;
    if (failure_.blocked)
        return "app.messages.progress_not_saved_blocked";
    if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
        cause == std::errc::read_only_file_system)
        return "app.messages.progress_not_saved_refused";
    return "app.messages.progress_not_saved";
}
