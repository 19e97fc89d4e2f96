/*
 * Drives the rating dialog through its outcomes: closed, rated, or answered with a message to the
 * feedback service. The fixture opens the dialog as an overlay on the running scene before each
 * test, and a test may open it again. What counts as an answer is read from the app manager's
 * hasUserFeedback, which outlives the dialog, while store calls and analytics are read from the
 * recorded Java calls.
 */
#include "Components/VLRateAppComponent.h"

#include "Managers/VLFactory.h"
#include "Managers/VLPadsAppManager.h"
#include "Scene/VLBaseScene.h"
#include "UI/VLLoadComponent.h"
#include "support/App.h"
#include "support/ScratchPackage.h"

#include <gmock/gmock.h>

namespace {

using test::Ui;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Feedbacks = "/api/feedbacks";

class RateApp : public testing::Test {
protected:
    void SetUp() override {
        package.show();
        ui::Package::add("fairy/GlobalComponents");
        open();
    }

    void open() {
        VLBaseScene::running()->showOverlay(manager->getFactory()->createRateAppComponent(1080, 1920));
        app.advance(0.5f);
    }

    // Goes from the question to a sent message, trying an empty one on the way, which must not
    // bring up the loading overlay. Returns with the request under way, so callers must step the
    // app to see its result.
    void writeFeedback() {
        Ui::tap("modal.btnNo");
        Ui::tap("modal.btnSend");
        EXPECT_FALSE(VLLoadComponent::isUp()) << "an empty message was sent";
        Ui::tap("modal.inputMessage");
        Ui::type("More cowbell");
        Ui::tap("modal.btnSend");
    }

    static bool isOpen() { return Ui::find("modal") != nullptr; }
    auto events() const { return app.java.calls("AnalyticsEvent.send"); }

    test::App app;
    test::ScratchPackage package{{{"Main", "<component/>"}}};
    VLPadsAppManager* manager = VLPadsAppManager::shared();
};

TEST_F(RateApp, ClosingCountsAsAnAnswerOnlyWithTheToggleOn) {
    Ui::tap("modal.btnQuit");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(manager->hasUserFeedback());

    open();
    Ui::tap("modal.toggleDontAsk");
    Ui::tap("modal.btnNotNow");
    EXPECT_TRUE(manager->hasUserFeedback());
    EXPECT_THAT(events(), Contains(ElementsAre("rate_app_closed", "dont_ask_later=true", "origin=\"not_now\"")));

    open();
    app.pressBack();
    EXPECT_FALSE(isOpen());
    // The answer from the round before is still there: closing a later dialog with the back button
    // doesn't take it away.
    EXPECT_TRUE(manager->hasUserFeedback());
}

TEST_F(RateApp, AYesOpensTheStore) {
    Ui::tap("modal.btnRate");
    EXPECT_EQ(app.java.calls("RateApp.rate").size(), 1u);
    EXPECT_TRUE(manager->hasUserFeedback());
    EXPECT_FALSE(isOpen());
}

TEST_F(RateApp, ANoSendsItsMessageOnce) {
    writeFeedback();
    EXPECT_TRUE(VLLoadComponent::isUp());
    // Sends a second time, by direct call, while the first request is still running. The single
    // request counted below shows that the repeat was dropped.
    Ui::get("modal").getParent()->as<VLRateAppComponent>()->sendFeedback();

    ASSERT_TRUE(app.stepUntil([] { return !isOpen(); }));
    EXPECT_FALSE(VLLoadComponent::isUp());
    ASSERT_EQ(app.service->requests(Feedbacks).size(), 1u);
    EXPECT_THAT(app.service->requests(Feedbacks)[0].body, HasSubstr("More cowbell"));
}

TEST_F(RateApp, AMessageThatDoesNotArriveIsKeptForAnotherTryAndIsNoAnswer) {
    app.service->answer(Feedbacks, service::InternalError);
    writeFeedback();
    ASSERT_TRUE(app.stepUntil(
        [] { return testing::Value(Ui::showingTexts(), Contains("Check your internet connection and try again.")); }));
    EXPECT_FALSE(VLLoadComponent::isUp());
    EXPECT_FALSE(manager->hasUserFeedback());
    // Back takes away the error notice and not the dialog beneath it, so the typed text is still
    // there for another try.
    app.pressBack();
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(Ui::text("modal.inputMessage"), "More cowbell");

    app.service->recover();
    Ui::tap("modal.btnSend");
    ASSERT_TRUE(app.stepUntil([] { return !isOpen(); }));
    EXPECT_TRUE(manager->hasUserFeedback());
    // The failed attempt and the successful one; the failure caused no retry of its own.
    EXPECT_EQ(app.service->requests(Feedbacks).size(), 2u);
}

TEST_F(RateApp, ClosedWhileItSendsItLeavesNoOverlayBehind) {
    app.service->stall(Feedbacks);
    writeFeedback();
    // The stalled service can't finish the request, so the loading overlay has to go because the
    // dialog closes and not because a reply came.
    app.pressBack();
    app.step();
    EXPECT_FALSE(VLLoadComponent::isUp());
    app.service->recover();
}

} // namespace
