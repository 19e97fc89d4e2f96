/*
 * Starts the app over prepared files and service replies, often twice in a test, and checks which
 * kits, favourites and selection it ends up with. Catalogues come from three places: the shipped
 * fetch.json, the stored krv.db and the reply to /api/fetch. A newer shipped one replaces the
 * stored one, while a reply is merged into it. start() runs over what the previous run left on
 * disk, so the tests look kits up again after it. Replies arrive later, so the tests step the
 * engine until catalogueUpdates_ or the log shows them.
 */
#include "support/AppManagerFixture.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/VLUserKit.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using StartUp = AppManagerFixture;

TEST_F(StartUp, InstallsTheDefaultKitWithoutTheNetwork) {
    start();

    EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2"));
    EXPECT_THAT(ids(db()->getDownloadedKits()), ElementsAre("1"));
    EXPECT_EQ(VLFile::readString(engine.path("Street Beat/Sounds/pad1_p.ogg")), kick_);
    EXPECT_EQ(VLFile::readString(engine.path("Street Beat/1_lesson.json")), Lessons);
    EXPECT_TRUE(VLFile::exists(engine.path("krv.db")));
    EXPECT_EQ(app_->getSelectedKit(), kit("1"));
    EXPECT_FALSE(app_->initialize());
}

TEST_F(StartUp, ADefaultKitThatUnpacksOnlyInPartIsNotDownloadedNowOrAtTheNextStart) {
    // The pads file is in order, but the second entry leads out of the kit's folder, so the
    // archive cannot be unpacked whole. The second run checks that nothing left behind by the
    // first makes the kit pass as downloaded.
    shipArchive("lessons/street_beat_sounds.zip", {{"Sounds/Street Beat.txt", PadsData}, {"../escape.ogg", kick_}});
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_FALSE(kit("1")->isDownloaded());
    }
}

TEST_F(StartUp, AFileInTheWayOfTheDefaultKitIsSetAsideAndTheKitInstalledAgain) {
    for (const char* blocked : {"Street Beat/Sounds", "Street Beat"}) {
        SCOPED_TRACE(blocked);
        start();
        // The installed kit must go first, since a file cannot be written where a folder stands.
        VLDirectory::remove(engine.path("Street Beat"));
        write(engine.path(blocked), "the player's");
        start();

        EXPECT_TRUE(kit("1")->isDownloaded());
        EXPECT_EQ(VLFile::readString(engine.path("Street Beat/Sounds/pad1_p.ogg")), kick_);
        const std::string folder = VLPath::removeLastComponent(engine.path(blocked));
        Texts kept;
        for (const std::string& name : VLDirectory::getFileNames(folder)) {
            // For "Street Beat/Sounds" this looks inside Street Beat for names that begin with
            // "Sounds.in-the-way-", and for "Street Beat" in the folder above it. Exactly one such
            // file must turn up, with the player's text in it.
            if (name.starts_with(VLPath::lastComponent(blocked) + ".in-the-way-"))
                kept.push_back(VLFile::readString(VLPath::join(folder, name)));
        }
        EXPECT_THAT(kept, ElementsAre("the player's"));
    }
}

TEST_F(StartUp, TheLibrarysDefaultKitComesWithItsTutorialAndCountsOnlyOnceUnpacked) {
    start();
    app_->getFileManager()->deleteKit(kit("1"));
    shipAsset("tutorial.json", "{}");
    shipAsset("kit.zip", "no archive");
    // The qualified name calls the base class's version even where the class of app_ overrides it,
    // so kit.zip is the archive used. The tutorial ships here but the archive cannot be opened,
    // and the kit must not count as downloaded.
    app_->VLPadsAppManager::copyDefaultKit();
    EXPECT_FALSE(kit("1")->isDownloaded());

    shipArchive("kit.zip", {{"Sounds/Street Beat.txt", PadsData}, {"Sounds/pad1_p.ogg", kick_}});
    app_->VLPadsAppManager::copyDefaultKit();
    EXPECT_TRUE(kit("1")->isDownloaded());
    EXPECT_EQ(VLFile::readString(paths()->getTutorialPath(kit("1"))), "{}");
}

TEST_F(StartUp, RemoteConfigChoosesAndInstallsAnotherDefaultKit) {
    shipArchive("lessons/night_drive_sounds.zip", {{"Sounds/Night Drive.txt", PadsData}, {"Sounds/pad1_p.ogg", kick_}});
    start();
    fetchRemoteConfig(R"({"initial_kit_name": "night_drive"})");

    EXPECT_TRUE(kit("2")->isDownloaded());
    EXPECT_EQ(app_->getSelectedKit(), kit("2"));
}

TEST_F(StartUp, MergesTheServersCatalogueAndKeepsEverythingOverARestart) {
    publish(R"({"detailTimestamp": 200, "kits": [{"id": 2, "name": "Night Drive", "authorName": "Bo"},
                                                {"id": 3, "name": "Low Tide"}]})");
    start();
    app_->favoriteKit(kit("2"));
    ASSERT_TRUE(engine.stepUntil([&] { return catalogueUpdates_ == 2; }));
    EXPECT_EQ(service_.requests("/api/fetch").at(0).target, "/api/fetch?version=1&timestamp=100&scopes=default,school");
    app_->saveSelectedKit(addUserKit("u-1"));
    app_->addRecentKit(kit("3"));

    // With the service failing, kit 3 and the author "Bo" can only have been stored by the run
    // before.
    service_.answer("/api/fetch", service::InternalError);
    start();
    EXPECT_EQ(db()->getFetchTimestamp(), 200);
    EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2", "3"));
    EXPECT_EQ(kit("2")->getAuthorName(), "Bo");
    // The reply named kit 2 and not kit 1, so of these two only kit 2 has lessons that are out of
    // date.
    EXPECT_TRUE(kit("2")->isLessonsDirty());
    EXPECT_FALSE(kit("1")->isLessonsDirty());
    EXPECT_THAT(ids(db()->getFavoriteKits()), ElementsAre("2"));
    EXPECT_THAT(ids(db()->getDownloadedKits()), ElementsAre("1"));
    EXPECT_THAT(app_->getRecentKits(), ElementsAre("3"));
    EXPECT_EQ(app_->getSelectedKit(), db()->getUserKit("u-1"));
    EXPECT_TRUE(db()->getUserKit("u-1")->isDownloaded());
}

TEST_F(StartUp, AReplyWithNoKitToUseLeavesTheStoredCatalogueAsItWas) {
    publish(R"({"detailTimestamp": 200, "kits": [{"id": 2, "name": "Night Drive"}, {"id": 3, "name": "Low Tide"}]})");
    start();
    ASSERT_TRUE(engine.stepUntil([&] { return catalogueUpdates_ == 1; }));
    const std::string stored = VLFile::readString(engine.path("krv.db"));

    publish(R"({"detailTimestamp": 5, "kits": [null, 1, "x", [], {}]})");
    for (int run = 0; run < 2; ++run) {
        start();
        // The log is counted over both runs, so the first run waits for one refusal and the second
        // for two.
        const auto refused = [&] {
            return std::ranges::count_if(
                log(), [](const std::string& line) { return line.find("holds no kit to use") != std::string::npos; });
        };
        ASSERT_TRUE(engine.stepUntil([&] { return refused() == run + 1; }));
        EXPECT_EQ(VLFile::readString(engine.path("krv.db")), stored);
        EXPECT_EQ(db()->getFetchTimestamp(), 200);
        EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2", "3"));
    }
    EXPECT_EQ(catalogueUpdates_, 1);
}

TEST_F(StartUp, OnlyANewerShippedCatalogueReplacesTheStoredOneAndTheFavouritesStay) {
    start();
    app_->favoriteKit(kit("2"));

    // A shipped timestamp of 100 equals the stored one and changes nothing; the 101 below is newer
    // and replaces it.
    shipAsset("fetch.json", R"({"detailTimestamp": 100, "kits": [{"id": 9}]})");
    start();
    EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2"));

    shipAsset("fetch.json", R"({"detailTimestamp": 101, "kits": [{"id": 2}, {"id": 9}]})");
    for (int run = 0; run < 2; ++run) {
        start();
        // The default kit is on the disk, and stays.
        EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2", "9"));
        EXPECT_THAT(ids(db()->getFavoriteKits()), ElementsAre("2"));
    }
    EXPECT_EQ(app_->getSelectedKit(), kit("1"));
}

TEST_F(StartUp, TheKitsOnTheDiskStayWhenANewerShippedCatalogueReplacesTheStoredOne) {
    publish(R"({"detailTimestamp": 200, "kits": [{"id": 3, "name": "Low Tide"}, {"id": 4, "name": "Rust Belt"}],
                "categories": [{"id": "new", "name": "New", "showInFeed": true}],
                "kitCategories": [{"id": "new-3", "categoryId": "new", "kitId": 3}]})");
    start();
    ASSERT_TRUE(engine.stepUntil([&] { return catalogueUpdates_ == 1; }));
    write(paths()->getDataJsonPath(kit("3")), PadsData);
    app_->addRecentKit(kit("3"));

    service_.answer("/api/fetch", service::InternalError);
    shipAsset("fetch.json", R"({"detailTimestamp": 300, "kits": [{"id": 1, "name": "Street Beat"}]})");
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(db()->getFetchTimestamp(), 300);
        // Kit 4 has no files on disk and goes with the old catalogue, and so does kit 2. Kit 3 has
        // its pads file and stays, together with its category and the link between them, although
        // the shipped file names neither.
        EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "3"));
        EXPECT_TRUE(kit("3")->isDownloaded());
        EXPECT_THAT(ids(db()->getKits(db()->getCategory("new"))), ElementsAre("3"));
        EXPECT_THAT(app_->getRecentKits(), ElementsAre("3"));
    }
}

TEST_F(StartUp, ADamagedStoredCatalogueIsKeptAsideForTheShippedOneUntilTheServiceReplies) {
    // In turn: a table that is no array, a misspelt table name, an id stored as text, names that
    // are no texts, strange entries beside a good kit, and a timestamp stored as text. Each is
    // valid JSON, so parsing alone would let it pass, and the 900 must not make it win over the
    // shipped 100.
    const std::string damages[] = {
        R"({"detailTimestamp": 900, "kits": "nope"})",
        R"({"detailTimestamp": 900, "kitr": [{"id": 1, "name": "Street Beat"}, {"id": 2, "name": "Night Drive"}]})",
        R"({"detailTimestamp": 900, "kits": [{"id": "1", "name": "Street Beat"}, {"id": 2, "name": "Night Drive"}]})",
        R"({"detailTimestamp": 900, "kits": [{"id": 1, "name": 1}, {"id": 2, "name": ["Night Drive"]}]})",
        R"({"detailTimestamp": 900, "kits": [null, 1, "x", [], {}, {"id": 1, "name": "Street Beat"}]})",
        R"({"detailTimestamp": "900", "kits": [{"id": 1, "name": "Street Beat"}]})",
    };
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        write(engine.path("krv.db"), damaged);
        // The copy from the round before has to go, or this round's would get a numbered name and
        // the check below would read the old text.
        VLFile::remove(engine.path("krv.db.unreadable"));
        start();
        EXPECT_EQ(VLFile::readString(engine.path("krv.db.unreadable")), damaged);
        EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2"));
        EXPECT_EQ(app_->getSelectedKit(), kit("1"));
        EXPECT_TRUE(kit("1")->isDownloaded());

        // The damaged file no longer lies at krv.db, so this start has nothing to set aside and no
        // second copy may appear.
        start();
        EXPECT_FALSE(VLFile::exists(engine.path("krv.db.unreadable-2")));
        EXPECT_EQ(db()->getFetchTimestamp(), 100);
    }

    publish(R"({"detailTimestamp": 200, "kits": [{"id": 3, "name": "Low Tide"}]})");
    start();
    ASSERT_TRUE(engine.stepUntil([&] { return catalogueUpdates_ == 1; }));
    service_.answer("/api/fetch", service::InternalError);
    start();
    EXPECT_EQ(db()->getFetchTimestamp(), 200);
    EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2", "3"));

    // A damaged one's names may have changed, and then lead to another song's folder.
    write(paths()->getDataJsonPath(kit("3")), PadsData);
    // Kit 4 bears the name of kit 3, whose pads file is on disk, and the null makes the catalogue
    // count as damaged. If kits on disk were carried over from a damaged catalogue as they are
    // from an older one, kit 4 would take over the folder of kit 3.
    write(engine.path("krv.db"), R"({"detailTimestamp": 900, "kits": [{"id": 4, "name": "Low Tide"}, null]})");
    start();
    EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2"));
}

TEST_F(StartUp, AStoredNameThatIsNotUtf8IsMendedAndItsSongKeepsItsFolder) {
    // As an older build stored it, with the song in the folder of the name as the service sent it.
    write(engine.path("krv.db"), "{\"detailTimestamp\": 900, \"kits\": [{\"id\": 1, \"name\": \"Street Beat\"}, "
                                 "{\"id\": 40, \"name\": \"Night \xff Ferry\"}]}");
    write(engine.path("Night \xff Ferry/Sounds/Night \xff Ferry.txt"), PadsData);
    write(engine.path("Night \xff Ferry/Sounds/pad1_p.ogg"), kick_);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        start();
        EXPECT_EQ(db()->getFetchTimestamp(), 900);
        EXPECT_FALSE(VLFile::exists(engine.path("krv.db.unreadable")));
        // The name shown is mended but the path keeps the raw byte FF, or the song on disk would
        // no longer be found. A name that needs mending does not count as damage, so krv.db is not
        // set aside.
        EXPECT_EQ(kit("40")->getName(), "Night \uFFFD Ferry");
        EXPECT_EQ(paths()->getKitPath(kit("40")), engine.path("Night \xff Ferry/"));
        EXPECT_TRUE(kit("40")->isDownloaded());
    }
}

TEST_F(StartUp, ADamagedStoredCatalogueThatCannotBeKeptAsideIsNeverSavedOver) {
    const std::string damaged = R"({"detailTimestamp": 900, "kits": "nope"})";
    write(engine.path("krv.db"), damaged);
    // Every name that it could be kept under is taken.
    std::filesystem::create_directory(engine.path("krv.db.unreadable"));
    // The plain name and the numbers 2 to 999 make 999 names, each blocked by a folder.
    for (int number = 2; number < 1000; ++number)
        std::filesystem::create_directory(engine.path("krv.db.unreadable-" + std::to_string(number)));
    publish(R"({"detailTimestamp": 200, "kits": [{"id": 3, "name": "Low Tide"}]})");
    start();
    ASSERT_TRUE(engine.stepUntil([&] { return catalogueUpdates_ == 1; }));
    // The app works on with the merged catalogue in memory, while the file on disk keeps its
    // damaged text.
    EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2", "3"));
    EXPECT_EQ(VLFile::readString(engine.path("krv.db")), damaged);

    // Each save tries again.
    std::filesystem::remove(engine.path("krv.db.unreadable-999"));
    // With number 999 free again, this save first puts the damaged file there and then stores the
    // merged catalogue, which the next start reads with its timestamp of 200.
    app_->saveDatabase();
    EXPECT_EQ(VLFile::readString(engine.path("krv.db.unreadable-999")), damaged);
    start();
    EXPECT_EQ(db()->getFetchTimestamp(), 200);
}

TEST_F(StartUp, GoesOnOverDamagedFiles) {
    // The catalogue is cut off in the middle and gives way to the shipped one. The other two files
    // are valid JSON and lose just the entries of the wrong kind: 7 and null among the user kits,
    // the number 4 among the recent ones.
    write(engine.path("krv.db"), R"({"kits": [{"id")");
    write(engine.path("krv_user_kits.db"), R"({"result": [7, null, {"key": "u-1"}]})");
    write(engine.path("recent_kits.json"), R"({"recent_kits": [4, "2"]})");
    start();

    EXPECT_THAT(ids(db()->getKits()), UnorderedElementsAre("1", "2"));
    EXPECT_THAT(ids(db()->getUserKits()), ElementsAre("u-1"));
    EXPECT_THAT(app_->getRecentKits(), ElementsAre("2"));
}

TEST_F(StartUp, AUserKitInAFolderNamedAsASongsInOtherLettersTakesOnlyItsOwnFiles) {
    start();
    write(engine.path("night drive/night drive.txt"), PadsData);
    write(engine.path("night drive/pad1_p.ogg"), "kick");
    // What a file system that ignores letter case shows there of the song "Night Drive".
    write(engine.path("night drive/Sounds/Night Drive.txt"), PadsData);
    write(engine.path("krv_user_kits.db"), R"({"result": [{"key": "night drive"}]})");
    start();
    VLUserKit* own = db()->getUserKit("night drive");
    ASSERT_TRUE(own && own->isDownloaded());
    // The user kit's own sound lay directly in its folder. The files under Sounds belong to the
    // song, so they must stay where they are.
    EXPECT_EQ(VLFile::readString(app_->getFileManager()->getSoundFiles(own).at(0)->getFilePath()), "kick");
    EXPECT_EQ(VLFile::readString(engine.path("night drive/Sounds/Night Drive.txt")), PadsData);
}

TEST_F(StartUp, UserKitsStoredBesideTheCatalogueKitsMoveToFoldersOfTheirOwn) {
    start();
    // As they used to lie: each directly in the writable folder, and the second in the folder of its namesake.
    write(engine.path("u-1/u-1.txt"), PadsData);
    write(engine.path("u-1/pad1_p.ogg"), "snare");
    write(engine.path("Night Drive/Night Drive.txt"), PadsData);
    write(engine.path("Night Drive/pad1_p.ogg"), "kick");
    // The third had begun to move, into a folder that it now finds not empty.
    write(engine.path("u-2/u-2.txt"), PadsData);
    write(engine.path("u-2/pad1_p.ogg"), "hat");
    // This object just serves to work out the path that u-2 moves to, which follows from its id.
    // The cut-off sound put there must lose to the whole one in the old folder.
    const auto halfMoved = engine::makeRef<VLUserKit>();
    halfMoved->setId("u-2");
    write(paths()->getSoundPath(halfMoved, 0, "p"), "hat, cut short");
    write(engine.path("krv_user_kits.db"), R"({"result": [{"key": "u-1"}, {"key": "Night Drive"}, {"key": "u-2"}]})");
    // Catalogue kit 2 has its files under Night Drive as well, in the folder where the user kit of
    // that name still keeps its own. Moving or deleting the user kit must leave these alone.
    write(paths()->getDataJsonPath(kit("2")), PadsData);
    write(paths()->getSoundPath(kit("2"), 0, "p"), "catalogue");
    write(paths()->getTutorialPath(kit("2")), "{}");

    for (int run = 0; run < 2; ++run) {
        start();
        const std::pair<const char*, const char*> sounds[] = {
            {"u-1", "snare"}, {"Night Drive", "kick"}, {"u-2", "hat"}};
        for (const auto& [id, sound] : sounds) {
            VLUserKit* own = db()->getUserKit(id);
            ASSERT_TRUE(own && own->isDownloaded()) << id;
            EXPECT_EQ(VLFile::readString(app_->getFileManager()->getSoundFiles(own).at(0)->getFilePath()), sound);
        }
        EXPECT_FALSE(VLDirectory::exists(engine.path("u-1")));
        EXPECT_FALSE(VLDirectory::exists(engine.path("u-2")));
        EXPECT_TRUE(kit("2")->isDownloaded());
    }

    app_->getFileManager()->deleteKit(db()->getUserKit("Night Drive"));
    EXPECT_EQ(VLFile::readString(paths()->getSoundPath(kit("2"), 0, "p")), "catalogue");
    EXPECT_TRUE(VLFile::exists(paths()->getTutorialPath(kit("2"))));
    start();
    EXPECT_TRUE(kit("2")->isDownloaded());
    EXPECT_THAT(ids(db()->getUserKits()), UnorderedElementsAre("u-1", "u-2"));
}

TEST_F(StartUp, ASelectedKitThatIsGoneGivesWayToTheDefaultKit) {
    start();
    app_->saveSelectedKit(kit("2"));
    VLUserKit* userKit = addUserKit("u-1");
    app_->saveSelectedKit(userKit);
    app_->getFileManager()->deleteKit(userKit);
    // The selected user kit and the default kit are both gone now, so kit 1 has to be installed
    // again before it can stand in. The earlier selection, kit 2, is not gone back to.
    app_->getFileManager()->deleteKit(kit("1"));

    EXPECT_EQ(app_->getSelectedKit(), kit("1"));
    EXPECT_TRUE(VLFile::exists(paths()->getDataJsonPath(kit("1"))));

    app_->saveSelectedKit(kit("2"));
    EXPECT_EQ(app_->getSelectedKit(), kit("2"));
}

TEST_F(StartUp, RecentKitsSwapARepeatToTheFrontAndKeepTwelve) {
    start();
    const auto withId = [](int id) {
        auto* played = engine::create<KRVKit>();
        played->setId(std::to_string(id));
        return played;
    };
    for (int id : {4, 3, 2, 1, 3})
        app_->addRecentKit(withId(id));
    // The first four give 1, 2, 3, 4. The repeated 3 then trades places with the 1 at the front;
    // moving it there and pushing the others along would give 3, 1, 2, 4.
    EXPECT_THAT(app_->getRecentKits(), ElementsAre("3", "2", "1", "4"));

    app_->removeRecentKit(withId(2));
    for (int id = 10; id < 20; ++id)
        app_->addRecentKit(withId(id));
    start();
    // Without the 2 the list is 3, 1, 4. Ten more make thirteen, one over the limit, so the 4 at
    // the end drops out.
    EXPECT_THAT(app_->getRecentKits(),
                ElementsAre("19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "3", "1"));
}

TEST_F(StartUp, AKitWhosePadsFileIsDamagedIsNotDownloadedAndTheDefaultKitIsInstalledAgain) {
    start();
    write(paths()->getDataJsonPath(kit("2")), PadsData);
    // This text differs from the shipped lessons, to show that installing the kit again restores
    // the pads file but leaves a lesson file that is already there.
    write(paths()->getLessonPath(kit("1")), "fetched since");
    VLUserKit* own = addUserKit("u-1");
    for (const VLKit* damaged : std::initializer_list<const VLKit*>{kit("1"), kit("2"), own})
        write(paths()->getDataJsonPath(damaged), R"({"groups": {"pa)");
    start();
    EXPECT_TRUE(kit("1")->isDownloaded());
    EXPECT_EQ(VLFile::readString(paths()->getDataJsonPath(kit("1"))), PadsData);
    EXPECT_EQ(VLFile::readString(paths()->getLessonPath(kit("1"))), "fetched since");
    // Unlike the default kit, these two are not installed again; they just stop counting as
    // downloaded.
    EXPECT_FALSE(kit("2")->isDownloaded());
    EXPECT_FALSE(db()->getUserKit("u-1")->isDownloaded());

    // This is valid JSON but no pads data. confirmDownloaded notices it without a restart and
    // installs the default kit again on the spot, while for kit 2 it answers false.
    write(paths()->getDataJsonPath(kit("1")), "[]");
    EXPECT_TRUE(app_->confirmDownloaded(kit("1")));
    EXPECT_EQ(VLFile::readString(paths()->getDataJsonPath(kit("1"))), PadsData);
    EXPECT_FALSE(app_->confirmDownloaded(kit("2")));
}

TEST_F(StartUp, AKitIsUnpackedWithThePadsWhoseSoundsDoNotDecodeAndTheLogNamesThem) {
    start();
    merge(R"({"detailTimestamp": 200, "kits": [{"id": 5, "name": "Low Tide"}]})");
    const std::string pads = R"({"preset": "p", "groups": {"pad1": 1, "pad2": 1}, "behaviour": {"pad1": 200,
                                 "pad2": 200}})";
    shipArchive("low_tide.zip",
                {{"Sounds/Low Tide.txt", pads}, {"Sounds/pad1_p.ogg", kick_}, {"Sounds/pad2_p.ogg", "?"}});
    // A sound that does not decode does not fail the kit: unpacking answers true and the log names
    // the file. Sound paths count from 0, so index 1 is pad2.
    ASSERT_TRUE(app_->unpackKit(kit("5"), "initial/krv/low_tide.zip"));
    EXPECT_EQ(VLFile::readString(paths()->getSoundPath(kit("5"), 0, "p")), kick_);
    EXPECT_THAT(log(), testing::Contains(testing::AllOf(testing::HasSubstr("cannot be played"),
                                                        testing::HasSubstr(paths()->getSoundPath(kit("5"), 1, "p")))));
}

TEST_F(StartUp, AKitOfAnyNameIsUnpackedUnderNamesOfItsOwnThatLastOverARestart) {
    start();
    // Used as they stand, these names would give no folder, the writable folder itself, one
    // outside it or a nested one, and 400 letters exceed the 255 bytes that common file systems
    // allow for a name.
    const Texts names{"", ".", "..", "../x", "a/../b", std::string(400, 'k'), "Recordings"};
    auto catalogue = VLJson::document();
    auto kits = VLJson::array();
    for (std::size_t index = 0; index < names.size(); ++index) {
        auto record = VLJson::object();
        VLJson::set(catalogue, record, "id", static_cast<int>(index) + 10);
        VLJson::set(catalogue, record, "name", names[index]);
        VLJson::append(catalogue, kits, record);
        // The service names the sounds after the kit too.
        const std::string pads = R"({"preset": )" + VLJson::toString(VLJson::value_of(names[index])) +
                                 R"(, "groups": {"pad1": 1}, "behaviour": {"pad1": 200}, "colors": {"pad1": "roxo"}})";
        shipArchive(std::to_string(index) + ".zip",
                    {{"Sounds/" + names[index] + ".txt", pads}, {"Sounds/pad1_" + names[index] + ".ogg", kick_}});
    }
    VLJson::set(catalogue, "detailTimestamp", 200);
    VLJson::set(catalogue, "kits", kits);
    merge(VLJson::toString(catalogue));
    // The catalogue must be saved before the restart. After it, each kit's folder is worked out
    // from what was stored, and has to be the very one that the kit was unpacked into.
    app_->saveDatabase();
    for (std::size_t index = 0; index < names.size(); ++index)
        EXPECT_TRUE(app_->unpackKit(kit(std::to_string(index + 10)), "initial/krv/" + std::to_string(index) + ".zip"))
            << index;

    start();
    for (std::size_t index = 0; index < names.size(); ++index) {
        KRVKit* unpacked = kit(std::to_string(index + 10));
        EXPECT_TRUE(unpacked->isDownloaded()) << index;
        EXPECT_TRUE(app_->getKitPadsParser()->parseAndCheckWhole(unpacked)) << index;
        EXPECT_EQ(VLFile::readString(unpacked->pads.at(0)->getFilePath()), kick_) << index;
    }
}
