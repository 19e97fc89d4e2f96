/*
 * Opens kits on the pads screen and checks both the good path and the ways it can fail: download,
 * unpacking, storing, loading and playing. Tests publish a kit on the fake service or install one
 * on disk, open it, wait for the outcome, then tap pads and compare what is heard with the pads
 * expected. After a failure the screen must say why, drop the kit's files and leave the previous
 * kit, Tones, on the pads. The remaining tests cover what opening does to the page, to running
 * loops and to other openings still under way.
 */
#include "PlayScreen.h"

#include "Audio/VLSynthItem.h"
#include "Components/VLKitComponent.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLPath.h"
#include "Misc/VLZip.h"
#include "Models/PadGrid.h"
#include "Network/VLDownloader.h"
#include "Notifications/VLNotificationEvents.h"
#include "Strategies/VLStrategyEvents.h"
#include "support/Audio.h"
#include "support/TempFolder.h"
#include "ui/Transition.h"

#include <filesystem>

namespace {

using test::Ui;
using testing::ElementsAre;
using testing::IsEmpty;

class KitOpening : public test::PlayScreenWithTones {
protected:
    // The bar shows the name in capitals, so a kit called "Remote" is compared with "REMOTE".
    static std::string title() { return Ui::text("navigationBar.titleNameSong"); }

    static bool isWaiting() { return scene().isWaitingForKit(); }
};

TEST_F(KitOpening, MissingKitIsDownloadedThenPlayed) {
    const auto kit = publishKit("Remote");
    std::vector<std::string> moments;
    scene().kitOpenedEvent.add([&](VLPadsKit*) { moments.push_back("opened"); });
    scene().openKit(kit, [&] { moments.push_back("done"); });
    // The opened event fires inside openKit(), before any download, while the callback waits for
    // the kit to be ready; so one moment is recorded here and two later.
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
    // The faults are stored as functions because each must be set up only when its turn comes:
    // recover() at the end of a round clears it before the next.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { app.service->answer("/", 200, "not an archive"); }, "app.general.download_damaged"},
        {[&] { app.service->answer("/", 503); }, "app.general.download_refused"},
        {[&] { app.service->cutShort("/"); }, "app.general.check_network"},
        {[&] { app.service->redirect("/", app.service->url("/again")); }, "app.general.download_redirect_loop"},
    };
    for (const auto& [fault, reason] : cases) {
        SCOPED_TRACE(reason);
        fault();
        // Goes through the event bus instead of calling the scene, since the event carries the
        // origin that the analytics event has to repeat.
        VLEventBus::shared()->post(events::OpenPadsKit{kit, "library"});
        EXPECT_THAT(lastEvent("kit_open"), ElementsAre("kit_name=\"Remote\"", "origin=\"library\""));

        // The init capture gives the lambda its own copy, as not every compiler lets a lambda
        // capture a structured binding directly.
        ASSERT_TRUE(app.stepUntil([reason = reason] { return shows(VLLocalization::get(reason)); }));
        EXPECT_FALSE(isWaiting());
        EXPECT_FALSE(kit->isDownloaded());
        // Closes the alert and gives it time to go, so that the tap below reaches the pad.
        app.pressBack();
        app.advance(0.5f);
        EXPECT_EQ(title(), "TONES");
        Ui::tap(pad(OneShot));
        EXPECT_THAT(listen(), ElementsAre(OneShot));
        app.service->recover();
    }
    // These failures are not provoked here; the test only makes sure that each code leads to a
    // real text, neither empty nor the bare key.
    for (const int code : {VLDownloader::TooLarge, VLDownloader::DiskFull, VLDownloader::FileFailed}) {
        const std::string key = VLDownloader::getFailureTextKey(code);
        EXPECT_THAT(VLLocalization::get(key), testing::AllOf(testing::Not(key), testing::Not(""))) << code;
    }
}

TEST_F(KitOpening, AKitOfAnyNameIsDownloadedUnderNamesOfItsOwnAndPlays) {
    // Each name would be trouble as a folder name: empty, a step to the parent folder, longer than
    // the 255 bytes common file systems allow, and one with separators and a parent step inside.
    for (const std::string& name : {std::string(), std::string(".."), std::string(400, 'k'), std::string("a/../b")}) {
        SCOPED_TRACE(name.substr(0, 10));
        // The service names a kit's sounds after its name too.
        const auto kit = publishKit(name, name);
        open(kit);
        EXPECT_TRUE(kit->isDownloaded());
        Ui::tap(pad(OneShot));
        EXPECT_THAT(listen(), ElementsAre(OneShot));
    }
}

TEST_F(KitOpening, WhatStandsWhereAKitsFoldersGoIsSetAsideAndNothingIsWrittenThroughALinkOut) {
    const test::TempFolder outside;
    // One obstacle: the kit's name, the path where one of its folders has to go, and the function
    // that puts something else there first.
    struct Case {
        const char* name;
        /// Relative to the writable folder.
        const char* blocked;
        std::function<void(const std::string& path)> block;
    };
    const auto file = [](const std::string& path) { VLFile::writeString("the player's", path); };
    const Case cases[] = {
        {"File", "File", file},
        {"Sounds", "Sounds/Sounds", file},
        {"Linked", "Linked", [&](const std::string& path) { std::filesystem::create_symlink(outside.path(), path); }},
    };
    for (const auto& [name, blocked, block] : cases) {
        SCOPED_TRACE(name);
        const auto kit = publishKit(name);
        // Only the parent is created, so the blocked place itself stays free for block(). For
        // "Sounds/Sounds" this makes the outer folder; for "File" the parent is the writable
        // folder itself.
        std::filesystem::create_directories(VLPath::removeLastComponent(app.path(blocked)));
        block(app.path(blocked));
        open(kit);
        EXPECT_TRUE(kit->isDownloaded());
        Ui::tap(pad(OneShot));
        EXPECT_THAT(listen(), ElementsAre(OneShot));
        // symlink_status() does not follow links, so a link left in place fails here even though
        // it points to a directory.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(app.path(blocked))));
        const std::string folder = VLPath::removeLastComponent(app.path(blocked));
        std::vector<std::string> kept;
        // What stood in the way is renamed beside its old place, so "File" lives on under a name
        // starting with "File.in-the-way-". Exactly one such entry must be there: none would mean
        // the player's data was lost.
        for (const std::string& entry : VLDirectory::getFileNames(folder))
            if (entry.starts_with(VLPath::lastComponent(blocked) + std::string(".in-the-way-")))
                kept.push_back(entry);
        EXPECT_EQ(kept.size(), 1u);
    }
    // The "Linked" case pointed the kit's folder here, so any file found would have been unpacked
    // through the link.
    EXPECT_THAT(VLDirectory::getFileNames(outside.path()), IsEmpty());
}

TEST_F(KitOpening, AKitThatDoesNotUnpackWholeIsNotKeptAndIsDownloadedAgain) {
    const auto remote = publishKit("Remote");
    // The first damage is a pads file cut off in the middle of its JSON inside an otherwise
    // readable archive; the second is an entry that cannot be written to disk.
    const std::map<std::string, std::string> damages[] = {
        {{"Sounds/Remote.txt", R"({"groups": {"pad1)"}},
        // A name that no file system holds, which is the archive's fault and not the device's.
        {{"Sounds/" + std::string(4000, 'n') + ".txt", "notes"}},
    };
    for (const auto& damage : damages) {
        // Shortens the trace, as one of the names is over 4000 characters long.
        SCOPED_TRACE(damage.begin()->first.substr(0, 20));
        publishArchive(remote, kitFiles("Remote", pads::PadCount, "tone"), damage);
        scene().openKit(remote);
        ASSERT_TRUE(app.stepUntil([&] { return shows(VLLocalization::get("app.general.download_damaged")); }));
        Ui::tap("btn0");
        app.advance(0.5f);
        EXPECT_FALSE(shows(VLLocalization::get("app.general.download_damaged")));
        EXPECT_FALSE(remote->isDownloaded());
        // No part of the kit may stay behind, or a later opening could take the remains for a
        // downloaded kit.
        EXPECT_FALSE(std::filesystem::exists(app.path("Remote")));
        EXPECT_EQ(title(), "TONES");
    }

    // Publishes the same kit undamaged, to show that the earlier failures do not keep it from
    // being fetched again.
    publishArchive(remote, kitFiles("Remote", pads::PadCount, "tone"));
    open(remote);
    Ui::tap(pad(OneShot));
    EXPECT_THAT(listen(), ElementsAre(OneShot));
}

// Unlike a damaged pads file, an undecodable sound does not make the kit fail: it is kept, no
// alert shows, and only the pads concerned stay silent.
TEST_F(KitOpening, APadWhoseSoundDoesNotDecodeIsSilentAndTheRestOfTheKitPlays) {
    // Neither is a sound, but the archive arrived whole.
    const auto remote =
        publishKit("Remote", "tone",
                   {{"Sounds/pad5_tone.wav", "not a sound"}, {"Sounds/pad6_tone.wav", "RIFF" + std::string(100, 'x')}});
    open(remote);
    EXPECT_TRUE(remote->isDownloaded());
    EXPECT_FALSE(shows(VLLocalization::get("app.general.download_damaged")));
    EXPECT_EQ(title(), "REMOTE");
    // These two pads play pad5_tone.wav and pad6_tone.wav, the files replaced above.
    for (const int silent : {OpenHat, ClosedHat}) {
        Ui::tap(pad(silent));
        EXPECT_THAT(listen(), IsEmpty()) << silent;
    }
    Ui::tap(pad(OneShot));
    EXPECT_THAT(listen(), ElementsAre(OneShot));
}

TEST_F(KitOpening, AKitTooLargeForMemoryIsRefusedInPlainWordsAndNotKept) {
    const auto remote = publishKit("Remote");
    // Holds the long sound only while it is written and read back as bytes for the archive.
    const test::TempFolder folder;
    // One sample more than a sound may have, the smallest length that must be refused.
    const std::string longSound =
        VLFile::readString(test::Clip::constant(0, VLSynthItem::MaxSamples + 1).write(folder.path("long.wav")));
    // One-byte files, as many as an archive may have entries. Together with the kit's own files
    // they pass the limit on the count while adding hardly any bytes.
    std::map<std::string, std::string> tinyFiles;
    for (std::size_t i = 0; i < VLZip::MaxEntries; ++i)
        tinyFiles["Sounds/litter" + std::to_string(i)] = "x";
    // Three separate limits with the same message: total unpacked bytes, number of entries, and
    // length of a single sound. The zero-filled file is as large as the whole allowance, so the
    // kit's other files take the total over it.
    const std::pair<std::map<std::string, std::string>, const char*> cases[] = {
        {{{"Sounds/pad7_tone.wav", std::string(VLZip::MaxUnpackedBytes, '\0')}}, "app.general.download_too_large"},
        {tinyFiles, "app.general.download_too_large"},
        {{{"Sounds/pad7_tone.wav", longSound}}, "app.general.download_too_large"},
    };
    for (const auto& [replaced, reason] : cases) {
        SCOPED_TRACE(replaced.size());
        publishArchive(remote, kitFiles("Remote", pads::PadCount, "tone"), replaced);
        scene().openKit(remote);
        ASSERT_TRUE(app.stepUntil([reason = reason] { return shows(VLLocalization::get(reason)); }));
        Ui::tap("btn0");
        app.advance(0.5f);
        EXPECT_FALSE(remote->isDownloaded());
        EXPECT_FALSE(std::filesystem::exists(app.path("Remote")));
        EXPECT_EQ(title(), "TONES");
    }
}

// The kit is installed whole and its pads file is then cut short, so the damage comes to light
// only on opening. The scene then turns to the service, whose refusal is what the player reads.
TEST_F(KitOpening, AKitWhosePadsFileIsDamagedIsDownloadedAgainOrSaysWhyNot) {
    const auto kit = installKit("Damaged");
    ASSERT_TRUE(VLFile::writeString(R"({"colors": {"pad1": "ver)", app.path("Damaged/Sounds/Damaged.txt")));
    app.service->answer("/kits", 500);
    scene().openKit(kit);
    ASSERT_TRUE(app.stepUntil([&] { return shows(VLLocalization::get("app.general.download_refused")); }));
    // The damaged copy no longer counts as downloaded, which is what lets the second opening fetch
    // it anew.
    EXPECT_FALSE(kit->isDownloaded());
    Ui::tap("btn0");
    app.advance(0.5f);
    EXPECT_FALSE(shows(VLLocalization::get("app.general.download_refused")));
    EXPECT_EQ(title(), "TONES");

    publishArchive(kit, kitFiles("Damaged", pads::PadCount, "tone"));
    open(kit);
    EXPECT_TRUE(kit->isDownloaded());
    Ui::tap(pad(OneShot));
    EXPECT_THAT(listen(), ElementsAre(OneShot));
}

TEST_F(KitOpening, LastKitOpenedWinsOverALoadAndADownloadUnderWay) {
    const auto remote = publishKit("Remote");
    std::vector<std::string> finished;
    // The list is built before the loop body first runs, so all three kits are ready before the
    // first is opened. They are then opened back to back, with no frame between: one to download
    // and two to load from disk.
    for (const auto& kit : {remote, installKit("Large"), installKit("Small", 7)})
        scene().openKit(kit, [&finished, kit] { finished.push_back(kit->getName()); });
    ASSERT_TRUE(app.stepUntil([&] { return !finished.empty(); }));

    // Waits for the overtaken download to end as well, since its late arrival must neither run its
    // callback nor take over the pads.
    ASSERT_TRUE(app.stepUntil([&] { return remote->isDownloaded(); }));
    EXPECT_THAT(finished, ElementsAre("Small"));
    EXPECT_EQ(title(), "SMALL");
    Ui::tap(pad(OneShot));
    // Small has 7 pads and OneShot is the seventh, so the pad after it has no sound; hearing it
    // would mean that another kit is on the pads.
    Ui::tap(pad(OneShot + 1));
    EXPECT_THAT(listen(), ElementsAre(OneShot));
}

TEST_F(KitOpening, NewKitStartsSilentOnPageAAndOnePageHasNoSwitch) {
    // Remembered while page A is in place, so each later check compares with the true resting
    // position.
    const auto place = Ui::centerOf(pad(Loop));
    // The order matters: each round begins by switching the page of the kit left by the round
    // before, and after the 12-pad kit there would be no button to tap.
    for (const int padCount : {24, 12}) {
        Ui::tap(pad(Loop));
        EXPECT_THAT(listen(), ElementsAre(Loop));
        Ui::tap("navigationBar.btnChangeSide");
        app.advance(0.3f);
        EXPECT_NE(Ui::centerOf(pad(Loop)), place);

        // Opened with the loop sounding and page B on show, so the new kit has to undo both.
        open(installKit("Kit " + std::to_string(padCount), padCount));
        app.advance(0.3f);
        EXPECT_EQ(Ui::centerOf(pad(Loop)), place);
        EXPECT_THAT(listen(), IsEmpty());
        EXPECT_EQ(lightOf(Loop), 0);
        EXPECT_EQ(Ui::isShowing("navigationBar.btnChangeSide"), padCount > 12);
    }
}

TEST_F(KitOpening, PageAAlreadyOnItsWayBackGoesOnFromWhereItIs) {
    ui::Transition& slideBack = *scene().getView()->getTransition("animBtoA");
    const ui::Object& pageA = *scene().getChild("imgWhiteA");
    slideBack.play();
    // A few frames bring the page somewhere between its two ends; the assertions below make sure
    // that it is at neither.
    app.step(3);
    // Held half-way, as a slide is when a kit that was already loading comes on the pads.
    slideBack.setPaused(true);
    const float halfWay = pageA.getX();
    ASSERT_LT(halfWay, 0);
    ASSERT_GT(halfWay, -pageA.getWidth());

    open(installKit("Next"));
    // Opening a kit must not make the page jump to its place or start the slide over; once
    // resumed, the slide ends at 0 from where it was held.
    EXPECT_EQ(pageA.getX(), halfWay);
    slideBack.setPaused(false);
    app.advance(0.5f);
    EXPECT_EQ(pageA.getX(), 0);
}

TEST_F(KitOpening, KitWithoutPadsOrWithABrokenSoundStillOpens) {
    // A kit with no pads at all still opens, with its pads disabled.
    open(installKit("Empty", 0));
    EXPECT_FALSE(pad(Loop).isEnabled());

    const auto kit = installKit("Broken");
    // Spoils the sound after installing, so the kit is still taken as present. The file belongs to
    // OneShot, which stays silent while OpenHat plays.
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
    // The card is the newest child of the view and therefore the last in the list.
    auto* card = scene().getView()->getChildren().back()->as<ui::Component>();
    EXPECT_EQ(VLFairyUtils::findChild<VLKitComponent>(card, "n12")->getKit(), kit);
    Ui::tap(*card->getChild("btnPlay"));
    EXPECT_EQ(title(), "OFFERED");
    EXPECT_FALSE(shows("New this week"));
}

} // namespace
