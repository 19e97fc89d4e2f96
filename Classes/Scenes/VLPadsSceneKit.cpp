/*
 * Puts a kit on the pads. `openKit` cancels what an earlier opening still had to do, then loads
 * the kit at once or downloads it first; both ways meet in `loadKit`, which makes it the current
 * kit and hands it to the pads controller. `opening_` decides whose callbacks may still touch the
 * screen, so a new opening has to go through `openKit`, as `loadKit` alone cancels nothing. The
 * play clock starts once the sounds are loaded, and `logKitEngagement` stops and reports it.
 */
#include "Analytics/VLAnalyticsEvent.h"
#include "Components/VLHeaderComponent.h"
#include "Controllers/VLPadsController.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLCrashAnalytics.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLString.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/VLUserKit.h"
#include "Network/VLDownloader.h"
#include "Scenes/VLPadsScene.h"
#include "Strategies/VLPadsAppStrategy.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "engine/Director.h"
#include "ui/Controller.h"
#include "ui/InstantChange.h"
#include "ui/Text.h"
#include "ui/Transition.h"

namespace {

constexpr const char* BreadcrumbTag = "PadsScene";

bool isUserKit(const VLPadsKit* kit) {
    return dynamic_cast<const VLUserKit*>(kit) != nullptr;
}

} // namespace

void VLPadsScene::openKit(VLPadsKit* kit, Completion done) {
    VL_TRACE();
    if (!kit)
        return;

    // Has to come before the guards made below for the new kit, or it would cancel those too. From
    // here on the earlier opening's progress, failure alert and `done` are dropped.
    opening_.cancelAll();
    if (VLPadsAppManager::shared()->confirmDownloaded(kit)) {
        loadKit(kit, std::move(done));
        padsController_->resumeInstrument();
    } else {
        downloadKit(kit, std::move(done));
    }
    // During a download `getKit` may still return the previous kit, so listeners should use the
    // argument.
    kitOpenedEvent.invoke(kit);
}

void VLPadsScene::downloadKit(VLPadsKit* kit, Completion done) {
    VL_TRACE();
    loadComponent_->playLoad();

    // A download that another kit has overtaken still ends up on disk, but leaves the screen alone.
    const engine::RefPtr<VLPadsKit> held(kit);
    // The outer part marks the kit as downloaded in either case, while `load` does nothing once
    // another `openKit` has run. `held` keeps the kit alive until then, as `kit_` may be a
    // different one.
    auto onSuccess = [held, load = opening_.guard([this, held, done] { loadKit(held, done); })](auto&) mutable {
        VLCrashAnalytics::shared()->log(BreadcrumbTag, "Download/Unzip success kit: " + held->getName());
        held->setIsDownloaded(true);
        load();
    };
    auto onError = [held, report = opening_.guard([this](int code) { reportFailedDownload(code); })](
                       int code, const std::string& message) mutable {
        VLCrashAnalytics::shared()->log(BreadcrumbTag, "Download/Unzip Error code: " + std::to_string(code) +
                                                           ". message: " + message + " kit: " + held->getName());
        report(code);
    };
    VLPadsAppManager::shared()->settleKitFolder(kit);
    VLDownloader::shared()->downloadZipFolder(
        pathResolver_->getDownloadUrl(kit), pathResolver_->getUnzipDestination(kit), std::move(onSuccess),
        std::move(onError), opening_.guard([this](float fraction) { loadComponent_->setProgress(fraction); }),
        VLPadsAppManager::shared()->getKitArchiveOptions(kit));

    if (isUserKit(kit_))
        downloadTutorial(kit, true);
}

// Any use of the spinner counts, so this is also true during a tutorial download that is not
// silent and during the upload in `shareKit`.
bool VLPadsScene::isWaitingForKit() const {
    return loadComponent_ && loadComponent_->isVisible();
}

bool VLPadsScene::arePagesSliding() const {
    for (const char* slide : {"animAtoB", "animBtoA"}) {
        if (const ui::Transition* transition = getView()->getTransition(slide); transition && transition->isPlaying())
            return true;
    }
    return false;
}

void VLPadsScene::reportFailedDownload(int code) {
    loadComponent_->hideLoad();
    if (!engine::Director::shared()->isAnimationStopped()) {
        VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"),
                                      VLLocalization::get(VLDownloader::getFailureTextKey(code)));
    }
}

void VLPadsScene::loadKit(VLPadsKit* kit, Completion done) {
    VL_TRACE();
    // The old kit is deselected first, so reopening the same kit leaves it selected: false, then
    // true.
    if (kit_)
        kit_->setIsSelected(false);
    kit_ = kit;
    kit->setIsSelected(true);

    auto* app = VLPadsAppManager::shared();
    app->getKitPadsParser()->parse(kit);
    if (auto* name = header_->getKitNameTextField())
        name->setText(VLString::uppercased(kit->getName()));
    // With its title, so that no frame shows the new song with the page of the one before.
    showFirstPage();
    loadComponent_->playLoad();

    // When another kit is being downloaded by then, this one is on the pads but the screen goes on waiting.
    auto finishOpening = opening_.guard([this, done = std::move(done)] {
        // Hidden first, because `done` may open another kit.
        loadComponent_->hideLoad();
        if (done)
            done();
    });
    // The kit is saved as the selected one and its clock started only after its sounds are loaded,
    // so loading time is not counted as play. `finishOpening` goes last because `done` may open
    // another kit.
    padsController_->setKit(kit, [this, app, kit, finishOpening]() mutable {
        app->getAppStrategy()->onKitLoaded(this, kit);
        onKitLoaded();
        app->saveSelectedKit(kit);
        app->startTrackingKit();
        finishOpening();
    });
}

void VLPadsScene::onKitLoaded() {
    VL_TRACE();
    showFirstPage();

    // A page A that is already on its way back goes on from where it is, rather than jump off the screen again.
    const auto* pageA = getChild(PadsAreaName, false);
    auto* slideBack = getView()->getTransition("animBtoA");
    // A negative x means that page A has slid off to the left; at x = 0 it is in place and nothing
    // plays.
    if (pageA && pageA->getX() < 0 && slideBack && !slideBack->isPlaying())
        slideBack->play();
}

void VLPadsScene::showFirstPage() {
    if (!pageController_)
        return;
    // The switch slides only under the player's finger.
    const ui::InstantChange atOnce;
    pageController_->setSelectedPage(kit_ && kit_->isDoublePage() ? "a" : "empty");
}

void VLPadsScene::logKitEngagement() {
    // The clock stops even when no kit is open; only the event is then left out. The time is sent
    // as text, 1500 ms as "1500".
    const int milliseconds = VLPadsAppManager::shared()->stopTrackingKit();
    if (!kit_)
        return;
    VLAnalyticsEvent("kit_engagement")
        .set("kit_name", kit_->getName())
        .set("user_kit", isUserKit(kit_))
        .set("engagement_duration", std::to_string(milliseconds))
        .send();
}
