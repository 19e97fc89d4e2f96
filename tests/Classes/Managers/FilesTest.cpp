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

    Texts listEverything() const { return engine::FileUtils::shared()->listFilesRecursively(engine.path()); }
};

TEST_F(Files, OrdinaryNamesMakeThePathsAsTheyAre) {
    KRVKit* song = kit("2");
    song->setSoundtrackUrl("https://example.org/media/night.ogg");
    VLUserKit* own = addUserKit("42");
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
    EXPECT_EQ(archiveOf("Rock & Roll (Live)"), service_.url("/kits/Rock%20&%20Roll%20(Live)/Sounds_OGG.zip"));
    EXPECT_THAT(archiveOf("a/b?c#100%"), EndsWith("/kits/a%2Fb%3Fc%23100%25/Sounds_OGG.zip"));
    EXPECT_THAT(archiveOf(".."), EndsWith("/kits/%2E%2E/Sounds_OGG.zip"));

    EXPECT_EQ(paths()->getUserKitsByKeysPathUrl({}), "/api/userKits/by?keys=[]");
    EXPECT_EQ(paths()->getUserKitsByKeysPathUrl({"a1", "b2"}), "/api/userKits/by?keys=[%22a1%22,%22b2%22]");
    EXPECT_EQ(paths()->getUserKitsByKeysPathUrl({"a\"&b"}), "/api/userKits/by?keys=[%22a%5C%22%26b%22]");
}

TEST_F(Files, AHostileNameWritesAndDeletesNothingOutsideAFolderOfItsOwn) {
    for (const char* file : {"Recordings/take.flac", "TempFiles/a", "temp/a", "images/a", "logs/a", ".service/a",
                             ".lock", "recent_kits.json", "playTimeline.svg"})
        write(engine.path(file), "precious");
    addUserKit("u-1");
    const Texts before = listEverything();

    std::set<std::string> folders;
    std::set<std::filesystem::path> previews;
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
                                         "user_data.dat.unreadable"}) {
        SCOPED_TRACE(name);
        auto* song = engine::create<KRVKit>();
        song->setName(name);
        song->setId(name);
        song->setSoundtrackUrl("https://example.org/" + name);
        const std::string folder = paths()->getKitPath(song);
        EXPECT_TRUE(folders.insert(folder).second);
        const std::filesystem::path preview =
            std::filesystem::path(paths()->getSoundtrackPath(song)).lexically_normal();
        EXPECT_EQ(preview.parent_path().parent_path(),
                  std::filesystem::path(engine.path("Previews")).lexically_normal());
        EXPECT_TRUE(previews.insert(preview.parent_path()).second);
        for (const std::string& path :
             {paths()->getDataJsonPath(song), paths()->getSoundPath(song, 0, "/../../" + name),
              paths()->getTutorialPath(song), paths()->getLessonPath(song)}) {
            ASSERT_THAT(std::filesystem::path(path).lexically_normal().string(), StartsWith(folder));
            write(path, "hostile");
        }
        app_->getFileManager()->deleteKit(song);
        ASSERT_EQ(listEverything(), before);

        VLUserKit* imported = addUserKit(name);
        EXPECT_EQ(std::filesystem::path(paths()->getZipPath(imported)).parent_path(), engine.path("TempFiles"));
        app_->getFileManager()->deleteKit(imported);
        ASSERT_EQ(listEverything(), before);
    }
}

TEST_F(Files, DeletingAKitKeepsACatalogueRecordAndDropsAUserKits) {
    VLUserKit* own = addUserKit("u-1");
    const auto sounds = app_->getFileManager()->getSoundFiles(own);
    EXPECT_EQ(VLFile::readString(sounds.at(0)->getFilePath()), "snare");

    app_->getFileManager()->deleteKit(kit("1"));
    app_->getFileManager()->deleteKit(own);
    EXPECT_EQ(catalogueUpdates_, 2);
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
    remove("../krv", "krv.db");

    EXPECT_THAT(paths()->getRecordingsPath(), ElementsAre(EndsWith("Recordings/b.JSON")));
    EXPECT_FALSE(VLFile::exists(engine.path("Recordings/a.flac")));
    EXPECT_TRUE(VLFile::exists(engine.path("krv.db")));
}
