/*
 * Asks for consent with two buttons that differ only in the flag they hand to `continueScene`. The
 * answer is stored first, and then the app's initial scene takes the place of this one.
 */
#include "Scenes/VLGdprScene.h"

#include "Managers/VLAppManager.h"
#include "Scenes/VLStartUp.h"
#include "engine/Director.h"
#include "ui/Button.h"

namespace {

// Both buttons use the same tag; the captured `consent` is what tells the answers apart.
constexpr int AnswerTag = 1;

constexpr std::pair<const char*, const char*> Texts[] = {
    {"componentText.titleWelcome", "velmolib.gdpr.welcome"},
    {"componentText.titleText", "velmolib.gdpr.description"},
    {"componentText.btnTerms.n0", "velmolib.gdpr.terms"},
    {"componentText.btnPrivacy.n0", "velmolib.gdpr.privacy"},
    {"btnAccept.title", "velmolib.gdpr.accept"},
    {"btnNotAccept.n0", "velmolib.gdpr.not_accept"},
    {"title", "velmolib.gdpr.disclaimer"},
};

} // namespace

VLGdprScene* VLGdprScene::create(std::unique_ptr<VLGdprSceneParams> params) {
    return VLBaseScene::create<VLGdprScene>(std::move(params));
}

bool VLGdprScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    if (!VLBaseScene::initWithParams(std::move(params)))
        return false;
    linkComponents();
    for (const auto& [path, key] : Texts)
        localize(path, key);
    return true;
}

VLBaseScene::Fonts VLGdprScene::getCustomFonts() const {
    return VLStartUp::fonts();
}

VLCustomComponents VLGdprScene::getCustomComponents() {
    return {bindItem("ui://GdprScreenNew/componentText", VLStartUp::legalLinks())};
}

void VLGdprScene::linkComponents() {
    const auto link = [this](const std::string& path, bool consent) {
        if (auto* button = getChild<ui::Button>(path, false)) {
            VLFairyUtils::addSingleTimeClickListener(
                button, [this, consent](ui::EventContext&) { continueScene(consent); }, AnswerTag);
        }
    };
    // The button paths exist only in the derived params, so the type is checked before they are
    // read.
    if (const auto* params = getParams<VLGdprSceneParams>()) {
        link(params->acceptButtonPath, true);
        link(params->notAcceptButtonPath, false);
    }
}

void VLGdprScene::continueScene(bool consent) {
    runOnceUntilExit([this, consent] {
        // Stored before `quitScene` asks for the initial scene, so that the choice of that scene
        // can already depend on the answer.
        VLAppManager::shared()->setUserConsent(consent);
        quitScene();
    });
}

void VLGdprScene::quitScene() {
    // Replacing instead of pushing keeps the question off the scene stack, so going back does not
    // lead to it.
    engine::Director::shared()->replaceScene(VLAppManager::shared()->getInitialScene());
}
