/*
 * Holds actions that end in a message to the user, whichever screen started them. An upload covers
 * the screen with the loading view until reportUpload answers, and sharing reports only its
 * failure, leaving success to the caller's callback. The callbacks keep what they need themselves,
 * a counted reference to the kit or a moved-in function, and no pointer to a screen.
 */
#include "Components/SharedActions.h"

#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Models/VLPadsKit.h"
#include "Services/VLLoadingView.h"
#include "Services/VLShare.h"
#include "UI/VLAlertComponent.h"

namespace pads {
namespace {

void reportUpload(bool ok) {
    if (ok)
        VLAlertComponent::showMessage("Sucesso", "O tutorial foi salvo no servidor.");
    else
        VLAlertComponent::showMessage(VLLocalization::get("Erro"), "Não foi possivel salvar o tutorial no servidor.");
    // Runs for both results; otherwise a failed upload would leave the loading view up.
    VLLoadingView::hide();
}

} // namespace

VLActionSheetButton SharedActions::createUploadTutorialAction(VLPadsKit* kit) {
    // The button may be tapped long after this returns, so it holds its own reference to the kit.
    return {"Enviar tutorial para o servidor", [kit = engine::RefPtr<VLPadsKit>(kit)](ui::EventContext&) {
                VLLoadingView::show("");
                VLPadsAppManager::shared()->getApi()->uploadTutorial(kit, reportUpload);
            }};
}

void SharedActions::shareRecording(const std::string& path, std::function<void()> shared) {
    // The player must hear of a failure even when the screen that asked has gone.
    VLShare::shareFile(path, {}, [tag = VL_TAG, shared = std::move(shared)](bool taken) {
        // A failure returns here, so shared runs only when a program took the file.
        if (!taken) {
            VLDebug::error(tag, "No program took the recording to share it.", true);
            return VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"),
                                                 VLLocalization::get("app.screen.recordings.share_failed"));
        }
        if (shared)
            shared();
    });
}

} // namespace pads
