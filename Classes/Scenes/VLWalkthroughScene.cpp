/*
 * Shows the walkthrough's pages by setting one controller of a single view, and ends by running
 * the caller's completion after a short delay. The close button goes through the onClose_ event
 * and the accept button calls quitScene directly, so both meet at the same one-time gate.
 */
#include "Scenes/VLWalkthroughScene.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "Misc/VLExternalLink.h"
#include "Scenes/VLStartUp.h"

namespace {

/// Lets the button finish its press before the next scene is built.
constexpr float QuitDelay = 0.2f;

} // namespace

VLWalkthroughScene* VLWalkthroughScene::create(std::unique_ptr<VLWalkthroughSceneParams> params) {
    // Defaults stand in for missing params, because initWithParams fails without them.
    if (!params)
        params = std::make_unique<VLWalkthroughSceneParams>();
    return VLBaseScene::create<VLWalkthroughScene>(std::move(params));
}

bool VLWalkthroughScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    // The base call comes first: it takes over the params that getParams then looks up.
    if (!VLBaseScene::initWithParams(std::move(params)) || !getParams<VLWalkthroughSceneParams>())
        return false;
    linkComponents();
    showWalkthrough();
    return true;
}

VLBaseScene::Fonts VLWalkthroughScene::getCustomFonts() const {
    return VLStartUp::fonts();
}

void VLWalkthroughScene::linkComponents() {
    bindClickListener("btnTerm", [] { VLExternalLink::open(VLExternalLink::TermsOfService); });
    bindClickListener("btnPrivacy", [] { VLExternalLink::open(VLExternalLink::PrivacyPolicy); });
    bindClickListener("btnClose", [this] { onClose_.invoke(); });
    // The number is the controller's page index, not a count of presses.
    bindClickListener("btn02", [this] { showPage(3); });
    bindClickListener("btn03", [this] {
        showPage(4);
        VLFairyUtils::setControllerIndex(getChild<ui::Component>("n37.txt03B"), "showText", 2);
    });
    bindClickListener("btnAccept01", [this] { quitScene(); });
}

void VLWalkthroughScene::showWalkthrough() {
    VLAnalyticsEvent("walkthrough_started").send();
    showPage(getParams<VLWalkthroughSceneParams>()->firstPage);
    onClose_.add([this] { quitScene(); });
}

void VLWalkthroughScene::showPage(int index) {
    VLFairyUtils::setControllerIndex(getView(), "pageController", index);
}

void VLWalkthroughScene::quitScene() {
    runOnceUntilExit([this] {
        // The completion is copied to a local before the call, so it stays alive even if running
        // it destroys the scene and its params.
        VLCocosThread::invoke("transaction_end", QuitDelay, lifetime_.guard([this] {
            if (const auto completion = getParams<VLWalkthroughSceneParams>()->completion)
                completion(false);
        }));
    });
}

void VLWalkthroughScene::onExitTransitionDidStart() {
    VLDebug::log("VLWalkthroughScene", "Exiting scene..");
    VLBaseScene::onExitTransitionDidStart();
}
