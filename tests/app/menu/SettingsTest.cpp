/*
 * Walks the menu's More tab by tapping named controls and checks what follows: sound, opened
 * links, store rating, and feedback sent to the service. SetUp puts each test on that tab, and the
 * feedback tests build on openFeedback or writeFeedback. The latter two leave the modal open, so a
 * test can choose how it is closed or sent. Effects are read back from the fake service, the
 * recorded Java calls, the analytics events and the audio output.
 */
#include "Application/VLSettings.h"
#include "MenuFixture.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "SoundEffects/VLSoundController.h"
#include "UI/VLLoadComponent.h"
#include "engine/Application.h"

#include <gmock/gmock.h>

namespace {

using test::Ui;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto Feedbacks = "/api/feedbacks";

class Settings : public test::Menu {
protected:
    // Ends with a dot, so a control's name is appended as it is: Page + "feedback" gives
    // "paginator.pageMore.feedback".
    static inline const std::string Page = "paginator.pageMore.";

    void SetUp() override {
        Menu::SetUp();
        tap("btnTabMore");
    }

    void openFeedback() {
        tap(Page + "feedback");
        app.advance(0.3f);
    }

    // The second face replaces the first, so the score sent is that of n2. Faces count down from
    // 5: n1 gives 5 and n2 gives 4. The newline ends the typing and is not kept in the text.
    void writeFeedback() {
        openFeedback();
        tap("feedback.modal.listRate.n4");
        tap("feedback.modal.listRate.n2");
        tap("feedback.modal.textField.n9");
        Ui::type("More cowbell\n");
        tap("feedback.modal.emailField.n9");
        Ui::type("ada@example.com\n");
    }

    bool waitForAnswer() {
        return app.stepUntil([] { return !VLLoadComponent::isUp(); });
    }
    static bool isFeedbackOpen() { return Ui::find("feedback.modal") != nullptr; }
};

TEST_F(Settings, TheSwitchSilencesTheInterfaceAndANewMenuShowsIt) {
    // Taps the tab that is already open, so the check can be repeated without leaving the page.
    const auto tapSounds = [this] {
        isAudible();
        tap("btnTabMore");
        app.advance(0.2f);
        return !app.audio.take().isSilent();
    };
    // Sound must be heard once before the switch is used, or the silence after it would prove
    // nothing.
    ASSERT_TRUE(app.stepUntil(tapSounds));
    tap(Page + "sound.btnSwitch");
    EXPECT_FALSE(tapSounds());

    // Reopening the menu shows whether the setting outlives the button: "up" stands for off and
    // "down" for on.
    pressBack();
    openMenu();
    tap("btnTabMore");
    EXPECT_EQ(pageOf(Page + "sound.btnSwitch", "button"), "up");
    tap(Page + "sound.btnSwitch");
    EXPECT_EQ(pageOf(Page + "sound.btnSwitch", "button"), "down");
    EXPECT_TRUE(tapSounds());
}

TEST_F(Settings, EachLinkOpensItsPage) {
    std::string opened;
    // The assignment inside the condition stores the address, and the opener then reports success
    // for one that is not empty.
    engine::Application::setUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    const std::pair<const char*, const char*> links[] = {
        {"apps", "link_android_5"},
        {"policy", "link_privacy_policy"},
        {"terms", "link_terms_of_service"},
        {"componentSocial.btnTiktok", "link_tiktok"},
        {"componentSocial.btnInstagram", "link_instagram"},
        {"componentSocial.btnYoutube", "link_youtube"},
    };
    for (const auto& [path, setting] : links) {
        tap(Page + path);
        EXPECT_EQ(opened, VLSettings::get(setting)) << path;
    }
    // The three social links are logged, in the order they were tapped; the other three leave no
    // event here.
    EXPECT_THAT(app.events("social_media"),
                ElementsAre(ElementsAre("media_name=\"tik_tok\""), ElementsAre("media_name=\"instagram\""),
                            ElementsAre("media_name=\"youtube\"")));
}

TEST_F(Settings, TheBestFaceLeadsToTheStore) {
    openFeedback();
    tap("feedback.modal.listRate.n1");
    EXPECT_FALSE(isFeedbackOpen());
    EXPECT_EQ(app.java.calls("RateApp.rate").size(), 1u);
    EXPECT_THAT(app.events("rate_app_feedback_submitted"), ElementsAre(ElementsAre("score=5")));
    EXPECT_THAT(app.service->requests(Feedbacks), IsEmpty());
}

TEST_F(Settings, CancelTheBackgroundAndTheBackKeyCloseOnlyTheFeedback) {
    // The tap at (20, 20) lands beside the modal, on the background.
    const std::function<void()> ways[] = {[&] { tap("feedback.modal.btnCancel"); },
                                          [] {
                                              Ui::tap(engine::Vec2{20, 20});
                                          },
                                          [&] { pressBack(); }};
    for (const auto& close : ways) {
        openFeedback();
        close();
        EXPECT_FALSE(isFeedbackOpen());
        // Stops the loop at once, since the next round needs the menu to open the feedback again.
        ASSERT_TRUE(isOn<KRVMenuScene>());
    }
}

TEST_F(Settings, FeedbackReachesTheServiceOnceAndIsThankedFor) {
    writeFeedback();
    // Stalling before the send keeps the request pending, so the second click and the back key
    // both come while it is under way.
    app.service->stall(Feedbacks);
    Ui::tap("feedback.modal.btnSendFeedback");
    // Dispatched straight to the button, so the click arrives even if something covers it on the
    // screen.
    Ui::get("feedback.modal.btnSendFeedback").dispatchEvent(ui::UIEvent::Click);
    pressBack();
    ASSERT_TRUE(isFeedbackOpen());

    app.service->recover();
    ASSERT_TRUE(waitForAnswer());
    app.advance(0.5f);
    EXPECT_EQ(Ui::get("feedback.notification").getAlpha(), 1);
    app.advance(2);
    EXPECT_FALSE(isFeedbackOpen());

    const auto sent = app.service->requests(Feedbacks);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].body, AllOf(HasSubstr("More cowbell"), HasSubstr("\"ada@example.com\"")));
    EXPECT_THAT(app.events("rate_app_feedback_submitted"), ElementsAre(ElementsAre("score=4")));
    EXPECT_TRUE(KRVPadsAppManager::shared()->hasUserFeedback());
}

TEST_F(Settings, FeedbackThatFailsIsKeptForAnotherTry) {
    writeFeedback();
    app.service->answer(Feedbacks, service::InternalError);
    tap("feedback.modal.btnSendFeedback");
    ASSERT_TRUE(app.stepUntil([] { return shows("Check your internet connection and try again."); }));
    EXPECT_FALSE(VLLoadComponent::isUp());
    EXPECT_FALSE(KRVPadsAppManager::shared()->hasUserFeedback());
    // This closes the message and leaves the modal, whose text is read next.
    pressBack();
    EXPECT_EQ(Ui::text("feedback.modal.textField.n9"), "More cowbell");

    app.service->recover();
    tap("feedback.modal.btnSendFeedback");
    EXPECT_TRUE(app.stepUntil([] { return !isFeedbackOpen(); }));
    EXPECT_TRUE(KRVPadsAppManager::shared()->hasUserFeedback());
}

} // namespace
