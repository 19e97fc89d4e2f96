/*
 * Checks which folders and files a kit, preview, archive or recording is given, and that writing,
 * unpacking and deleting stay within them. A plain song name serves as the folder name, while a
 * name that clashes or cannot serve gets another folder, and the choice must hold after a restart.
 * Several tests therefore put files or a database in place, call start() and look at the paths
 * again, fetching the kits anew by id.
 */
#include "support/AppManagerFixture.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Models/VLSoundFile.h"
#include "engine/FileUtils.h"

#include <filesystem>
#include <set>

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class Files : public AppManagerFixture {
protected:
    void SetUp() override { start(); }

    // Two equal lists mean that no file was left behind and none was lost; contents are not
    // compared.
    Texts listEverything() const { return engine::FileUtils::shared()->listFilesRecursively(engine.path()); }
};

TEST_F(Files, OrdinaryNamesMakeThePathsAsTheyAre) {
    KRVKit* song = kit("2");
    song->setSoundtrackUrl("https://example.org/media/night.ogg");
    VLUserKit* own = addUserKit("42");
    // getSoundPath() takes an index from 0, so 12 gives pad13, while getTempSoundPath() uses its
    // number as it is. A user kit's files go by its id, a song's folder by its name.
    const std::pair<std::string, std::string> cases[] = {
        {paths()->getKitPath(song), "Night Drive/"},
        {paths()->getDataJsonPath(song), "Night Drive/Sounds/Night Drive.txt"},
        {paths()->getSoundPath(song, 12, "p"), "Night Drive/Sounds/pad13_p.ogg"},
        {paths()->getTutorialPath(song), "Night Drive/2.json"},
        {paths()->getLessonPath(song), "Night Drive/2_lesson.json"},
        {paths()->getSoundtrackPath(song), "Previews/Night Drive/night.ogg"},
        {paths()->getDataJsonPath(own), "UserKits/42/42.txt"},
        {paths()->getSoundPath(own, 0, "p"), "UserKits/42/pad1_p.ogg"},
        {paths()->getZipPath(own), "TempFiles/42.zip"},
        {paths()->getTempSoundPath(3), "TempFiles/pad3.ogg"},
        {paths()->getRecordingFilePath("Take 1", ".flac"), "Recordings/Take 1.flac"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(path, VLDirectory::getWritablePath() + expected);
    EXPECT_TRUE(VLDirectory::exists(engine.path("TempFiles")));
}

TEST_F(Files, TextInAUrlCannotChangeTheRequest) {
    const auto archiveOf = [&](const std::string& name) {
        kit("2")->setName(name);
        return paths()->getDownloadUrl(kit("2"));
    };
    // An ampersand and round brackets may stay as they are within a path, but a slash, question
    // mark, hash or percent sign would split or alter it and is encoded. A plain .. would mean one
    // folder up, so its dots are encoded as well.
    EXPECT_EQ(archiveOf("Rock & Roll (Live)"), service_.url("/kits/Rock%20&%20Roll%20(Live)/Sounds_OGG.zip"));
    EXPECT_THAT(archiveOf("a/b?c#100%"), EndsWith("/kits/a%2Fb%3Fc%23100%25/Sounds_OGG.zip"));
    EXPECT_THAT(archiveOf(".."), EndsWith("/kits/%2E%2E/Sounds_OGG.zip"));

    EXPECT_EQ(paths()->getUserKitsByKeysPathUrl({}), "/api/userKits/by?keys=[]");
    EXPECT_EQ(paths()->getUserKitsByKeysPathUrl({"a1", "b2"}), "/api/userKits/by?keys=[%22a1%22,%22b2%22]");
    // The key is made a JSON string first and percent-encoded after that, so the quote gets a
    // backslash and the pair becomes %5C%22. The ampersand is encoded here because it separates
    // parameters in a query.
    EXPECT_EQ(paths()->getUserKitsByKeysPathUrl({"a\"&b"}), "/api/userKits/by?keys=[%22a%5C%22%26b%22]");
}

TEST_F(Files, AHostileNameWritesAndDeletesNothingOutsideAFolderOfItsOwn) {
    // These files lie beside the kit folders, and many of their names come back below as song
    // names.
    for (const char* file : {"Recordings/take.flac", "TempFiles/a", "temp/a", "images/a", "logs/a", ".service/a",
                             ".lock", "recent_kits.json", "playTimeline.svg"})
        write(engine.path(file), "precious");
    addUserKit("u-1");
    const Texts before = listEverything();

    std::set<std::string> folders;
    std::set<std::filesystem::path> previews;
    // The names cover empty and dot names, separators, great length, and the app's own files and
    // folders. The explicit length 12 keeps the zero byte and the x after it, where a plain C
    // string would end at "Recordings".
    for (const std::string& name : Texts{"",
                                         ".",
                                         "..",
                                         "../outside",
                                         "/",
                                         "Street Beat/inner",
                                         "a\\b",
                                         std::string("Recordings\0x", 12),
                                         std::string(300, 'x'),
                                         "Recordings",
                                         "RECORDINGS",
                                         "TempFiles",
                                         "UserKits",
                                         "temp",
                                         "images",
                                         "logs",
                                         ".service",
                                         ".lock",
                                         "krv.db",
                                         "krv_user_kits.db",
                                         "recent_kits.json",
                                         "playTimeline.svg",
                                         "Previews",
                                         "user_data.dat",
                                         "user_data.dat.unreadable",
                                         "krv.db.unreadable"}) {
        SCOPED_TRACE(name);
        auto* song = engine::create<KRVKit>();
        song->setName(name);
        song->setId(name);
        song->setSoundtrackUrl("https://example.org/" + name);
        const std::string folder = paths()->getKitPath(song);
        EXPECT_TRUE(folders.insert(folder).second);
        const std::filesystem::path preview =
            std::filesystem::path(paths()->getSoundtrackPath(song)).lexically_normal();
        // Two levels up must be Previews, so a preview lies exactly one folder below it once any
        // .. has been resolved.
        EXPECT_EQ(preview.parent_path().parent_path(),
                  std::filesystem::path(engine.path("Previews")).lexically_normal());
        EXPECT_TRUE(previews.insert(preview.parent_path()).second);
        for (const std::string& path :
             {paths()->getDataJsonPath(song), paths()->getSoundPath(song, 0, "/../../" + name),
              paths()->getTutorialPath(song), paths()->getLessonPath(song)}) {
            // An assertion and not an expectation, so that the test stops before the write if a
            // path leads out of the song's folder.
            ASSERT_THAT(std::filesystem::path(path).lexically_normal().string(), StartsWith(folder));
            write(path, "hostile");
        }
        app_->getFileManager()->deleteKit(song);
        // What was just written must be gone, with the folders made for it, and every file listed
        // before must still be there.
        ASSERT_EQ(listEverything(), before);

        // The same name now serves as the id of a user kit, whose archive must lie directly in
        // TempFiles.
        VLUserKit* imported = addUserKit(name);
        EXPECT_EQ(std::filesystem::path(paths()->getZipPath(imported)).parent_path(), engine.path("TempFiles"));
        app_->getFileManager()->deleteKit(imported);
        ASSERT_EQ(listEverything(), before);
    }
}

TEST_F(Files, KitsOfOneNameHaveFoldersOfTheirOwnAndNoneUnpacksOverAnother) {
    merge(
        R"({"detailTimestamp": 200, "kits": [{"id": 31, "name": "street beat"}, {"id": 30, "name": "Street Beat"}]})");
    app_->saveDatabase();
    const std::string stranger =
        R"({"preset": "s", "groups": {"pad1": 1}, "behaviour": {"pad1": 200}, "colors": {"pad1": "verde"}})";
    // The archive names its data file after Street Beat, which kits 1 and 30 share, so unpacking
    // by name alone would land on kit 1.
    shipArchive("stranger.zip", {{"Sounds/Street Beat.txt", stranger}, {"Sounds/pad1_s.ogg", sound(90)}});

    for (int run = 0; run < 2; ++run) {
        const std::set<std::string> folders{paths()->getKitPath(kit("1")), paths()->getKitPath(kit("30")),
                                            paths()->getKitPath(kit("31"))};
        EXPECT_EQ(folders.size(), 3);
        EXPECT_EQ(paths()->getKitPath(kit("1")), engine.path("Street Beat/"));
        EXPECT_NE(paths()->getSoundtrackPath(kit("1")), paths()->getSoundtrackPath(kit("30")));
        // Unpacking happens only in the first run. After the restart kit 30 must still count as
        // downloaded, with the data of kit 1 unchanged.
        if (run == 0)
            EXPECT_TRUE(app_->unpackKit(kit("30"), "initial/krv/stranger.zip"));
        else
            EXPECT_TRUE(kit("30")->isDownloaded());
        EXPECT_FALSE(kit("31")->isDownloaded());
        EXPECT_EQ(VLFile::readString(paths()->getDataJsonPath(kit("1"))), PadsData);
        EXPECT_EQ(VLFile::readString(paths()->getDataJsonPath(kit("30"))), stranger);
        start();
    }
    EXPECT_TRUE(kit("1")->isDownloaded());
}

TEST_F(Files, ASongDownloadedUnderItsNameBeforeItsNamesakeCameKeepsItsFolder) {
    // The folder of a name that differs from the elder's in letter case alone was the song's own; one of a name that
    // two songs share may hold either's files.
    merge(R"({"detailTimestamp": 200, "kits": [{"id": 31, "name": "street beat"}, {"id": 32, "name": "STREET BEAT"},
              {"id": 33, "name": "STREET BEAT"}]})");
    app_->saveDatabase();
    // Only kit 31 bears the name "street beat", so it may claim that folder. "STREET BEAT" belongs
    // to both 32 and 33, so neither gets it, although it holds files.
    for (const char* name : {"street beat", "STREET BEAT"}) {
        write(engine.path(std::string(name) + "/Sounds/" + name + ".txt"), PadsData);
        write(engine.path(std::string(name) + "/Sounds/pad1_p.ogg"), sound(90));
    }
    start();

    EXPECT_EQ(paths()->getKitPath(kit("31")), engine.path("street beat/"));
    EXPECT_TRUE(kit("31")->isDownloaded());
    for (const char* id : {"32", "33"}) {
        EXPECT_THAT(paths()->getKitPath(kit(id)), StartsWith(engine.path("renamed-"))) << id;
        EXPECT_FALSE(kit(id)->isDownloaded()) << id;
    }
    EXPECT_EQ(paths()->getKitPath(kit("1")), engine.path("Street Beat/"));
}

TEST_F(Files, ADownloadedSongKeepsItsFolderWhateverComesAfter) {
    // As an older build left it: no folder in the catalogue, and the song in the folder of its name.
    write(engine.path("krv.db"),
          R"({"detailTimestamp": 200, "kits": [{"id": 1, "name": "Street Beat"}, {"id": 30, "name": "Low Tide"}]})");
    write(engine.path("Low Tide/Sounds/Low Tide.txt"), PadsData);
    write(engine.path("Low Tide/Sounds/pad1_p.ogg"), kick_);
    // An elder namesake, and a service that would name a folder.
    publish(R"({"detailTimestamp": 300, "kits": [{"id": 20, "name": "Low Tide"},
               {"id": 21, "name": "Other", "folder": "Street Beat"}]})");
    start();
    ASSERT_TRUE(engine.stepUntil([&] { return catalogueUpdates_ == 1; }));
    // The published kits are in by now. From here on the fetch fails, so both rounds rest on what
    // the app has stored itself.
    service_.answer("/api/fetch", service::InternalError);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Kit 20 has the lower id but came later, so it gives way to kit 30, which already has its
        // files. The folder sent for kit 21 is ignored, and it gets Other, from its name.
        EXPECT_EQ(paths()->getKitPath(kit("30")), engine.path("Low Tide/"));
        EXPECT_TRUE(kit("30")->isDownloaded());
        EXPECT_THAT(paths()->getKitPath(kit("20")), StartsWith(engine.path("renamed-")));
        EXPECT_FALSE(kit("20")->isDownloaded());
        EXPECT_EQ(paths()->getKitPath(kit("21")), engine.path("Other/"));
        start();
    }
}

TEST_F(Files, ASongWhoseNameIsNotUtf8IsShownAndUnpackedUnderItsMendedName) {
    // A lone 0xFF byte is not valid UTF-8. It takes an ordinary literal to write it, since a raw
    // one would keep the backslash. The space after \xff ends the escape, which would otherwise
    // take in a hex digit such as F.
    merge("{\"detailTimestamp\": 200, \"kits\": [{\"id\": 40, \"name\": \"Night \xff Ferry\"}]}");
    app_->saveDatabase();
    // The entry name holds the raw byte while the kit's path has U+FFFD in its place, so unpacking
    // must mend entry names in the same way or the data file would not be found.
    shipArchive("ferry.zip", {{"Sounds/Night \xff Ferry.txt", PadsData}, {"Sounds/pad1_p.ogg", kick_}});
    EXPECT_EQ(kit("40")->getName(), "Night \uFFFD Ferry");
    EXPECT_EQ(paths()->getKitPath(kit("40")), engine.path("Night \uFFFD Ferry/"));
    EXPECT_TRUE(app_->unpackKit(kit("40"), "initial/krv/ferry.zip"));
    start();
    EXPECT_TRUE(kit("40")->isDownloaded());
}

TEST_F(Files, DeletingAKitKeepsACatalogueRecordAndDropsAUserKits) {
    VLUserKit* own = addUserKit("u-1");
    const auto sounds = app_->getFileManager()->getSoundFiles(own);
    EXPECT_EQ(VLFile::readString(sounds.at(0)->getFilePath()), "snare");

    app_->getFileManager()->deleteKit(kit("1"));
    app_->getFileManager()->deleteKit(own);
    EXPECT_EQ(catalogueUpdates_, 2);
    // Reading the flag needs the record, so a catalogue kit stays known after its files are gone.
    EXPECT_FALSE(kit("1")->isDownloaded());
    EXPECT_FALSE(VLDirectory::exists(engine.path("Street Beat")));
    start();
    EXPECT_THAT(db()->getUserKits(), IsEmpty());
}

TEST_F(Files, DeletingARecordingStaysInTheRecordingsFolder) {
    for (const char* name : {"a.json", "a.flac", "b.JSON", "b.flac"})
        write(engine.path("Recordings/") + name, "x");
    const auto remove = [&](const std::string& name, const std::string& file) {
        auto* recording = engine::create<VLSoundFile>();
        recording->setName(name);
        recording->setFilePath(engine.path(file));
        app_->getFileManager()->deleteRecording(recording);
    };
    remove("a", "Recordings/a.flac");
    // Both the name and the path point outside Recordings, so krv.db must survive.
    remove("../krv", "krv.db");

    // The list holds .json files in any letter case and no .flac files. a.json must have gone
    // along with a.flac, which leaves b.JSON.
    EXPECT_THAT(paths()->getRecordingsPath(), ElementsAre(EndsWith("Recordings/b.JSON")));
    EXPECT_FALSE(VLFile::exists(engine.path("Recordings/a.flac")));
    EXPECT_TRUE(VLFile::exists(engine.path("krv.db")));
}
