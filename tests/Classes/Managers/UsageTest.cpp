/*
 * Checks what the app manager decides from remembered counts and flags: whether to show the
 * walkthrough, the consent question, the rate prompt or the live-ops modal, which skin a season
 * brings, and how many kits count as unlocked. Remote config supplies the rules and the stored
 * start count supplies the moment. A second start() inside a test stands for the next launch, so
 * what is expected after it must have outlived the first manager.
 */
#include "support/AppManagerFixture.h"

#include "Managers/VLSkinManager.h"
#include "Misc/VLUserData.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Usage : public AppManagerFixture {
protected:
    void SetUp() override { start(); }

    /// The app starts from 1 to 12 at which `isDue` holds.
    std::vector<int> startsWhen(const std::function<bool()>& isDue) {
        std::vector<int> starts;
        // The stored count stays at 12 afterwards, so a test that goes on to depend on the current
        // start has to set it again.
        for (int count = 1; count <= 12; ++count) {
            setStartCount(count);
            if (isDue())
                starts.push_back(count);
        }
        return starts;
    }

    static void setStartCount(int count) {
        VLUserData::shared()->setInt(VLPadsAppManager::kAppStartCount, count, false);
    }
};

TEST_F(Usage, TheWalkthroughAndTheConsentQuestionComeOnce) {
    EXPECT_TRUE(app_->shouldShowWalkthrough());
    EXPECT_FALSE(app_->wasGDPRAlreadyShowed());
    app_->setUserConsent(false);
    EXPECT_EQ(java.calls("AdsManager.setup").at(0).back(), "false");

    start();
    EXPECT_FALSE(app_->shouldShowWalkthrough());
    EXPECT_TRUE(app_->wasGDPRAlreadyShowed());
    EXPECT_FALSE(app_->userConsent());
}

TEST_F(Usage, TheRateAppPromptFollowsItsSchedule) {
    const auto schedule = [&](int interval) {
        fetchRemoteConfig(
            R"({"rate_app_enabled": true, "rate_app_min_session_count": 3, "rate_app_session_interval": )" +
            std::to_string(interval) + "}");
        return startsWhen([&] { return app_->shouldShowRateApp(); });
    };
    // Due at the minimum and then at each further interval: 3, 3 + 4 = 7, 7 + 4 = 11. The next,
    // 15, is past the last start tried.
    EXPECT_THAT(schedule(4), ElementsAre(3, 7, 11));
    // An interval of zero means one prompt at the minimum count and no repeats.
    EXPECT_THAT(schedule(0), ElementsAre(3));

    app_->setShowedRateApp(true);
    // With an interval of 1 the prompt would otherwise be due at each start from 3 on, so an empty
    // list can only come from the flag.
    EXPECT_THAT(schedule(1), IsEmpty());
    // Cleared again so that the next empty list is owed to the feedback alone.
    app_->setShowedRateApp(false);
    app_->userGaveFeedback(true);
    EXPECT_THAT(schedule(1), IsEmpty());
}

TEST_F(Usage, TheLiveOpsModalComesOnceASeasonUnlessItIsPostponed) {
    const std::string season = R"({"live_ops_mode": "halloween", "live_ops_retry_interval": 3})";
    fetchRemoteConfig(season);
    EXPECT_TRUE(app_->shouldShowLiveOps());
    app_->setHasShowedLiveOpsModal();
    EXPECT_FALSE(app_->shouldShowLiveOps());

    // The postponement is counted from this start: 5 itself is due, then 5 + 3 = 8 and 11.
    setStartCount(5);
    app_->setRetryLiveOps();
    EXPECT_THAT(startsWhen([&] { return app_->shouldRetryLiveOps(); }), ElementsAre(5, 8, 11));
    // The sweep above left the count at 12, which is not a retry start; 8 is one, and there the
    // modal is offered although it was already marked as shown.
    setStartCount(8);
    EXPECT_TRUE(app_->shouldShowLiveOps());
    app_->setHasShowedLiveOpsModal();

    for (const char* offSeason : {R"({"live_ops_mode": ""})", R"({"live_ops_mode": "none"})"}) {
        fetchRemoteConfig(offSeason);
        EXPECT_FALSE(app_->shouldShowLiveOps());
        EXPECT_FALSE(app_->shouldShowLiveOps());
    }
    // Passing through an off season makes the same mode new again, so halloween is offered once
    // more.
    fetchRemoteConfig(season);
    EXPECT_TRUE(app_->shouldShowLiveOps());
}

TEST_F(Usage, OnlyASeasonWithAThemeBringsASkin) {
    VLUserData::shared()->setString(VLSkinManager::SelectedSkinKey, "padUnknown", true);
    start();
    VLPadSkinList skins;
    fetchRemoteConfig(R"({"live_ops_mode": "spring"})");
    app_->addLiveOpsSkins(skins);
    EXPECT_THAT(skins, IsEmpty());
    EXPECT_EQ(app_->getLiveOpsSkin()->getName(), "padClasses");

    fetchRemoteConfig(R"({"live_ops_mode": "halloween"})");
    app_->addLiveOpsSkins(skins);
    EXPECT_EQ(skins.at(0)->getFairyUrl(), "ui://Skin_padHalloween/padHalloween");
    EXPECT_EQ(skins.at(0)->getPackagePath(), "fairy/krv/Skin_padHalloween");
}

TEST_F(Usage, EachUnlockedKitIsCountedOnce) {
    EXPECT_TRUE(kit("1")->isUnlocked()) << "it is downloaded";
    EXPECT_FALSE(kit("2")->isUnlocked());
    kit("2")->setUnlocked(true);
    kit("2")->setUnlocked(true);

    start();
    EXPECT_TRUE(kit("2")->isUnlocked());
    // Kit 1 is unlocked by being downloaded and adds nothing here; kit 2 adds one, though it was
    // unlocked twice.
    EXPECT_EQ(VLPadsKit::getUnlockedCount(), 1);
    // Locking a kit that was never counted must not lower the count, or the result below would be
    // -1.
    kit("1")->setUnlocked(false);
    kit("2")->setUnlocked(false);
    EXPECT_EQ(VLPadsKit::getUnlockedCount(), 0);
}
