#include "PlayScreen.h"

#include "Components/VLKitComponent.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLFile.h"
#include "Misc/VLLocalization.h"
#include "Network/VLDownloader.h"
#include "Notifications/VLNotificationEvents.h"
#include "Strategies/VLStrategyEvents.h"
#include "UI/VLLoadComponent.h"

namespace {

using test::Ui;
using testing::ElementsAre;
using testing::IsEmpty;

class KitOpening : public test::PlayScreenWithTones {
protected:
    static std::string title() { return Ui::text("navigationBar.titleNameSong"); }

    bool isWaiting() {
        const auto& children = scene().getView()->getChildren();
        return std::any_of(children.begin(), children.end(), [](const auto& child) {
            return child->template as<VLLoadComponent>() && child->isVisible();
        });
    }
};

TEST_F(KitOpening, MissingKitIsDownloadedThenPlayed) {
    const auto kit = publishKit("Remote");
    std::vector<std::string> moments;
    scene().kitOpenedEvent.add([&](VLPadsKit*) { moments.push_back("opened"); });
    scene().openKit(kit, [&] { moments.push_back("done"); });
    EXPECT_THAT(moments, ElementsAre("opened"));
    EXPECT_TRUE(isWaiting());

    ASSERT_TRUE(app.stepUntil([&] { return moments.size() == 2; }));
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(kit->isDownloaded());
    EXPECT_EQ(title(), "REMOTE");
    EXPECT_EQ(KRVPadsAppManager::shared()->getRecentKits().front(), kit->getId());
    Ui::tap(pad(OneShot));
    EXPECT_THAT(listen(), ElementsAre(OneShot));
}

TEST_F(KitOpening, FailedDownloadSaysWhyAndLeavesTheOldKitPlayable) {
    const auto kit = publishKit("Remote");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { app.service->answer("/", 200, "not an archive"); }, "app.general.download_damaged"},
        {[&] { app.service->answer("/", 503); }, "app.general.download_refused"},
        {[&] { app.service->cutShort("/"); }, "app.general.check_network"},
    };
    for (const auto& [fault, reason] : cases) {
        SCOPED_TRACE(reason);
        fault();
        VLEventBus::shared()->post(events::OpenPadsKit{kit, "library"});
        EXPECT_THAT(lastEvent("kit_open"), ElementsAre("kit_name=\"Remote\"", "origin=\"library\""));

        ASSERT_TRUE(app.stepUntil([reason = reason] { return shows(VLLocalization::get(reason)); }));
        EXPECT_FALSE(isWaiting());
        EXPECT_FALSE(kit->isDownloaded());
        app.pressBack();
        app.advance(0.5f);
        EXPECT_EQ(title(), "TONES");
        Ui::tap(pad(OneShot));
        EXPECT_THAT(listen(), ElementsAre(OneShot));
        app.service->recover();
    }
    for (const int code : {VLDownloader::TooLarge, VLDownloader::DiskFull, VLDownloader::FileFailed}) {
        const std::string key = VLDownloader::getFailureTextKey(code);
        EXPECT_THAT(VLLocalization::get(key), testing::AllOf(testing::Not(key), testing::Not(""))) << code;
    }
}

TEST_F(KitOpening, LastKitOpenedWinsOverALoadAndADownloadUnderWay) {
    const auto remote = publishKit("Remote");
    std::vector<std::string> finished;
    for (const auto& kit : {remote, installKit("Large"), installKit("Small", 7)})
        scene().openKit(kit, [&finished, kit] { finished.push_back(kit->getName()); });
    ASSERT_TRUE(app.stepUntil([&] { return !finished.empty(); }));

    ASSERT_TRUE(app.stepUntil([&] { return remote->isDownloaded(); }));
    EXPECT_THAT(finished, ElementsAre("Small"));
    EXPECT_EQ(title(), "SMALL");
    Ui::tap(pad(OneShot));
    Ui::tap(pad(OneShot + 1));
    EXPECT_THAT(listen(), ElementsAre(OneShot));
}

TEST_F(KitOpening, NewKitStartsSilentOnPageAAndOnePageHasNoSwitch) {
    const auto place = Ui::centerOf(pad(Loop));
    for (const int padCount : {24, 12}) {
        Ui::tap(pad(Loop));
        EXPECT_THAT(listen(), ElementsAre(Loop));
        Ui::tap("navigationBar.btnChangeSide");
        app.advance(0.3f);
        EXPECT_NE(Ui::centerOf(pad(Loop)), place);

        open(installKit("Kit " + std::to_string(padCount), padCount));
        app.advance(0.3f);
        EXPECT_EQ(Ui::centerOf(pad(Loop)), place);
        EXPECT_THAT(listen(), IsEmpty());
        EXPECT_EQ(lightOf(Loop), 0);
        EXPECT_EQ(Ui::isShowing("navigationBar.btnChangeSide"), padCount > 12);
    }
}

TEST_F(KitOpening, KitWithoutPadsOrWithABrokenSoundStillOpens) {
    open(installKit("Empty", 0));
    EXPECT_FALSE(pad(Loop).isEnabled());

    const auto kit = installKit("Broken");
    VLFile::writeString("not a sound", app.path("Broken/Sounds/pad7_tone.wav"));
    open(kit);
    Ui::tap(pad(OneShot));
    Ui::tap(pad(OpenHat));
    EXPECT_THAT(listen(), ElementsAre(OpenHat));
}

TEST_F(KitOpening, NotificationOffersAKit) {
    const auto kit = installKit("Offered");
    VLEventBus::shared()->post(velmolib::Event::AppNotification{kit, "", "New this week"});
    app.advance(0.5f);
    EXPECT_TRUE(shows("New this week"));
    auto* card = scene().getView()->getChildren().back()->as<ui::Component>();
    EXPECT_EQ(VLFairyUtils::findChild<VLKitComponent>(card, "n12")->getKit(), kit);
    Ui::tap(*card->getChild("btnPlay"));
    EXPECT_EQ(title(), "OFFERED");
    EXPECT_FALSE(shows("New this week"));
}

} // namespace
