/*
 * Opens alerts, action sheets, modals and the loading overlay on a scratch scene, works them with
 * simulated touches, and checks what closes them and which callbacks run in what order. Dialogs
 * lie over the scene as further children of the interface root, so counting those children shows
 * whether one was left behind. Time has to be advanced by hand for the opening movements to finish
 * before a tap.
 */
#include "Misc/VLLocalization.h"
#include "Scene/VLBaseScene.h"
#include "UI/VLActionSheetComponent.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "UI/VLModal.h"
#include "engine/Director.h"
#include "support/Engine.h"
#include "support/ScratchPackage.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace {

using test::Ui;
using testing::ElementsAre;
using testing::ElementsAreArray;

class Dialogs : public testing::Test {
protected:
    void SetUp() override {
        VLLocalization::shared()->initialize();
        scene = &package.show();
    }

    // The returned callback ignores whatever arguments it gets and so fits each of the callback
    // types used here.
    auto logs(const char* entry) {
        return [this, entry](auto&&...) { log.push_back(entry); };
    }

    VLAlertTwoButtonParams question() {
        VLAlertTwoButtonParams params;
        params.title = "Delete";
        params.description = "For good?";
        params.buttonOneText = "Yes";
        params.buttonOneAction = logs("yes");
        params.buttonTwoText = "No";
        params.buttonTwoAction = logs("no");
        params.onHide = logs("hidden");
        return params;
    }

    // The scene itself is one child of the root and is not counted.
    static int overlays() { return Ui::root().getChildCount() - 1; }

    // A point beside the dialogs, so a tap there lands on the background.
    static constexpr engine::Vec2 Corner{10, 10};
    test::Engine engine;
    test::ScratchPackage package{{{"Main", R"(<component><rect name="adsBannerArea" bottom="0"/></component>)"}}};
    VLBaseScene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(Dialogs, EveryWayOutOfAnAlertReportsItHiddenOnce) {
    const std::pair<std::function<void()>, std::vector<std::string>> ways[] = {
        {[] { Ui::tap("btn0"); }, {"yes", "hidden"}}, {[] { Ui::tap("btn1"); }, {"no", "hidden"}},
        {[] { Ui::tap("btnQuit"); }, {"hidden"}},     {[] { Ui::tap(Corner); }, {"hidden"}},
        {[this] { engine.pressBack(); }, {"hidden"}},
    };
    for (const auto& [leave, expected] : ways) {
        log.clear();
        // This reference keeps the alert alive after it has closed, so that hide() can still be
        // called on it below.
        const engine::RefPtr alert(VLAlertComponent::create(question()));
        EXPECT_TRUE(alert->show());
        EXPECT_FALSE(alert->show());
        engine.advance(0.5f);
        EXPECT_THAT(Ui::showingTexts(), ElementsAre("Delete", "For good?", "Yes", "No"));

        leave();
        // A second hide must not report "hidden" again.
        alert->hide();
        EXPECT_THAT(log, ElementsAreArray(expected));
        EXPECT_EQ(overlays(), 0);
    }
    // The back key was used up by the alert and must not also end the application.
    EXPECT_FALSE(engine::Director::shared()->hasEnded());
}

TEST_F(Dialogs, TwoFingersGiveAnAlertOneAnswer) {
    VLAlertComponent::create(question())->show();
    engine.advance(0.5f);
    Ui::press(Ui::get("btn0"), 0);
    Ui::press(Ui::get("btn1"), 1);
    // The second finger lifts first and decides the answer; the release on the first button then
    // comes too late.
    Ui::release(1);
    Ui::release(0);
    EXPECT_THAT(log, ElementsAre("no", "hidden"));
}

TEST_F(Dialogs, AMessageHasOneButton) {
    VLAlertComponent::showMessage("Oops", "No network");
    engine.advance(0.5f);
    EXPECT_THAT(Ui::showingTexts(), ElementsAre("Oops", "No network", "OK"));
}

TEST_F(Dialogs, ASheetSlidesUpAboveTheBannerAndRunsTheChosenEntry) {
    scene->getBannerArea()->setHeight(150);
    VLActionSheetParams params;
    params.entries = {{"One", logs("one")}, {"Two", logs("two")}, {"Three", logs("three")}};
    params.onClose = logs("closed");
    VLActionSheetComponent::create()->show(params);

    const ui::Object& panel = Ui::get("n104");
    // The panel starts with its top at 1920 - 150 = 1770, out of view below that line, and ends
    // with its bottom there, just above the banner.
    EXPECT_EQ(panel.getY(), 1920 - 150);
    engine.advance(0.4f);
    EXPECT_FLOAT_EQ(panel.getY() + panel.getHeight(), 1920 - 150);
    EXPECT_THAT(Ui::showingTexts(), ElementsAre("One", "Two", "Three", "Cancel"));

    // The group lists the entries in the order given, so index 1 is "Two". Its action runs before
    // the sheet reports that it closed.
    Ui::tap(*Ui::get<ui::Group>("n109").getMembers()[1]);
    EXPECT_THAT(log, ElementsAre("two", "closed"));
    EXPECT_EQ(overlays(), 0);
}

TEST_F(Dialogs, AnEmptySheetOnlyOffersToCancel) {
    // No close callback is set either, and cancelling has to cope with that.
    VLActionSheetComponent::create()->show({});
    engine.advance(0.4f);
    EXPECT_THAT(Ui::showingTexts(), ElementsAre("Cancel"));
    Ui::tap("n81");
    EXPECT_EQ(overlays(), 0);
}

TEST_F(Dialogs, AModalHidesAfterItsActionAndOnItsBackground) {
    // The binding makes the package's plain component come up as a VLModal, which the cast relies
    // on.
    const VLCustomComponent binding{"ui://GlobalComponents/pageModalDownload", [] { return VLModal::create("modal"); }};
    auto* modal = binding.instantiate()->as<VLModal>();
    scene->showOverlay(modal);
    modal->action("modal.btnPlaySong", [&] { log.push_back(modal->isShown() ? "while shown" : "too late"); });
    // A wrong path fails as soon as the action is attached, not at a later tap.
    EXPECT_THROW(modal->action("missing", {}), std::runtime_error);

    modal->show();
    Ui::tap(Corner);
    EXPECT_FALSE(Ui::get("modal").isShowing());
    // A hidden modal stays in the tree for the next show(), so it must let touches through.
    EXPECT_EQ(modal->hitTest(Corner), nullptr);

    modal->show();
    Ui::tap("modal.btnPlaySong");
    EXPECT_THAT(log, ElementsAre("while shown"));
    EXPECT_FALSE(modal->isShown());
}

TEST_F(Dialogs, TheLoadingOverlayDoesNotNestAndOutlivesItsScene) {
    VLLoadComponent::show();
    // Showing it twice is not counted: a single hide() takes it away.
    VLLoadComponent::show();
    EXPECT_EQ(overlays(), 1);
    VLLoadComponent::hide();
    EXPECT_EQ(overlays(), 0);

    VLLoadComponent::show();
    // Replaces the scene while the overlay is up. In the new one neither the overlay nor an alert
    // can be shown, and both calls return without harm.
    engine.show();
    engine.step();
    VLLoadComponent::show();
    EXPECT_FALSE(VLLoadComponent::isUp());
    EXPECT_FALSE(VLAlertComponent::create(question())->show());

    package.show();
    // Must build on the new scene and not hold on to the overlay that went away with the first
    // one.
    VLLoadComponent::show();
    EXPECT_TRUE(Ui::root().getChildAt(1)->isShowing());
}

} // namespace
