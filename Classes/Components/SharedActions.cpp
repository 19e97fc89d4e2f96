#include "Components/SharedActions.h"

#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Misc/VLLocalization.h"
#include "Models/VLPadsKit.h"
#include "Services/VLLoadingView.h"
#include "UI/VLAlertComponent.h"

namespace pads {
namespace {

void reportUpload(bool ok) {
    if (ok)
        VLAlertComponent::showMessage("Sucesso", "O tutorial foi salvo no servidor.");
    else
        VLAlertComponent::showMessage(VLLocalization::get("Erro"), "Não foi possivel salvar o tutorial no servidor.");
    VLLoadingView::hide();
}

} // namespace

VLActionSheetButton SharedActions::createUploadTutorialAction(VLPadsKit* kit) {
    return {"Enviar tutorial para o servidor", [kit = engine::RefPtr<VLPadsKit>(kit)](ui::EventContext&) {
                VLLoadingView::show("");
                VLPadsAppManager::shared()->getApi()->uploadTutorial(kit, reportUpload);
            }};
}

} // namespace pads
