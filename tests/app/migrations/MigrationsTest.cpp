/*
 * Lays out files as an older app would have left them, runs the kit or recording migration over
 * them, and checks what moved, what stayed and what ended up on record. Most tests then free a
 * blocked place or run again, because a migration must be repeatable and must pick up what an
 * earlier run left behind. Sounds are written as a tone of known pitch, so a test can also prove
 * that a migrated file really plays.
 */
#include "Controllers/VLPadsController.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Migrations/VLKitsMigration.h"
#include "Migrations/VLRecordingsMigration.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Models/KRVKit.h"
#include "Models/VLSoundFile.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "support/App.h"

#include <gmock/gmock.h>

#include <utime.h>

using test::Clip;
using test::Ui;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Shared by writeTone and toneIsHeard, so hearing this pitch means that a file written here is
// playing, not some other sound of the app.
constexpr double Tone = 700;

class Migrations : public testing::Test {
protected:
    // Points the migration at a folder the tests can fill, "old" in the writable path.
    struct RecordingsMigration : VLRecordingsMigration {
        std::string getNativeRecordingsDirectory() const override { return VLFile::getWritablePath("old"); }
    };

    Migrations() { app.goToPads(); }

    static VLPadsAppManager& manager() { return *VLPadsAppManager::shared(); }
    static VLUserKit* userKit(const std::string& id) { return manager().getDatabase()->getUserKit(id); }

    // The completion callback must come exactly once and before execute returns, since the count
    // is checked right after it.
    static void run(VLMigration& migration) {
        int calls = 0;
        migration.execute([&] { ++calls; });
        EXPECT_EQ(calls, 1);
    }

    static void write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(VLFile::writeString(bytes, VLDirectory::getWritablePath(name, true)));
    }
    void writeTone(const std::string& name, double seconds = 1) { Clip::tone(Tone, seconds).write(app.path(name)); }
    std::string read(const std::string& name) { return VLFile::readString(app.path(name)); }
    std::vector<std::string> filesIn(const std::string& folder) { return VLDirectory::getFileNames(app.path(folder)); }

    /// Two pads, as the older app kept them.
    void writeOldKit(const std::string& id) {
        // A sound's file name is the pad's key, an underscore and the preset: "pad1" with preset
        // "p" is pad1_p.wav.
        write(id + "/Sounds/" + id + ".txt",
              R"({"preset": "p", "groups": {"pad1": 1, "pad2": 2}, "behaviour": {"pad1": 200, "pad2": 200},
                  "colors": {"pad1": "verde", "pad2": "verde"}})");
        writeTone(id + "/Sounds/pad1_p.wav");
        writeTone(id + "/Sounds/pad2_p.wav");
    }

    // Each round takes just the latest 0.1 seconds of audio, so an earlier sound cannot satisfy a
    // later check.
    bool toneIsHeard() {
        return app.stepUntil([this] {
            app.advance(0.1f);
            return app.audio.take().levelAt(Tone) > 0.1f;
        });
    }

    test::App app;
    VLKitsMigration kits;
    RecordingsMigration recordings;
};

} // namespace

TEST_F(Migrations, OldKitsAreRegisteredNamedByTheServerAndPlay) {
    // An old user kit is told by an id with four dashes. The third id has three and is left alone;
    // the fourth has four but is the name of a song in the database, so it is left alone too.
    for (const char* id : {"a-a-a-a-a", "b-b-b-b-b", "three-dashes-are-few", "a-song-with-four-dashes"})
        writeOldKit(id);
    // The preset file belongs to the kit and moves with it. No group lists pad3, so its sound
    // stays behind, while the __MACOSX folder is gone after the run.
    for (const char* name : {"p.aupreset", "pad3_p.wav", "__MACOSX/._p"})
        write(std::string("a-a-a-a-a/Sounds/") + name, "x");
    const auto song = engine::makeRef<KRVKit>();
    song->setId("99");
    song->setName("a-song-with-four-dashes");
    manager().getDatabase()->addOrUpdateKit(song);
    // The server knows a name for the second kit alone, so the first has to keep its default name.
    app.service->answer("/api/userKits/by", 200, R"([{"key": "b-b-b-b-b", "name": "Garage"}])");

    run(kits);
    EXPECT_TRUE(kits.isComplete());
    EXPECT_THAT(VLDirectory::getFileNames(manager().getPathResolver()->getKitPath(userKit("a-a-a-a-a"))),
                UnorderedElementsAre("a-a-a-a-a.txt", "p.aupreset", "pad1_p.wav", "pad2_p.wav"));
    EXPECT_THAT(filesIn("a-a-a-a-a"), UnorderedElementsAre("Sounds"));
    EXPECT_THAT(filesIn("a-a-a-a-a/Sounds"), UnorderedElementsAre("pad3_p.wav"));
    EXPECT_THAT(filesIn("three-dashes-are-few"), UnorderedElementsAre("Sounds"));
    EXPECT_THAT(filesIn("a-song-with-four-dashes"), UnorderedElementsAre("Sounds"));
    ASSERT_EQ(manager().getDatabase()->getUserKits().size(), 2u);
    const std::string kitsFile = manager().getPathResolver()->getUserKitDBPath();
    // The server's answer has not been applied yet, so the file still holds the default name.
    EXPECT_THAT(VLFile::readString(kitsFile), HasSubstr("User Kit2"));
    ASSERT_TRUE(app.stepUntil([] { return userKit("b-b-b-b-b")->getName() == "Garage"; }));

    // Another run over the migrated kits writes the fetched name to disk and leaves the default
    // name of the other kit as it was.
    run(kits);
    EXPECT_THAT(VLFile::readString(kitsFile), testing::AllOf(HasSubstr("User Kit1"), HasSubstr("Garage")));

    bool loaded = false;
    KRVPadsScene::shared()->openKit(userKit("b-b-b-b-b"), [&] { loaded = true; });
    ASSERT_TRUE(app.stepUntil([&] { return loaded; }));
    Ui::tap(*KRVPadsScene::shared()->getPad(1));
    EXPECT_TRUE(toneIsHeard());
}

TEST_F(Migrations, APadsDataFileReachesNothingOutsideItsKit) {
    // Both values become part of a file name. From a-a-a-a-a/Sounds, "../../mine" climbs to the
    // writable folder and would name mine.aupreset there; the group key in the second kit would
    // likewise name mine_p.wav.
    write("a-a-a-a-a/Sounds/a-a-a-a-a.txt", R"({"preset": "../../mine", "groups": {}})");
    write("b-b-b-b-b/Sounds/b-b-b-b-b.txt", R"({"preset": "p", "groups": {"../../mine": 1}})");
    write("mine.aupreset", "kept");
    write("mine_p.wav", "kept");
    run(kits);
    EXPECT_EQ(read("mine.aupreset"), "kept");
    EXPECT_EQ(read("mine_p.wav"), "kept");
}

TEST_F(Migrations, AKitThatCouldNotBeMovedIsFinishedByTheNextRun) {
    writeOldKit("a-a-a-a-a");
    // Carries just the id, which is enough to ask for the folder the migration will move the kit
    // to.
    const auto placeholder = engine::makeRef<VLUserKit>();
    placeholder->setId("a-a-a-a-a");
    const std::string folder = manager().getPathResolver()->getKitPath(placeholder);
    // A folder with the name of the sound blocks its place, so that one move fails.
    ASSERT_TRUE(VLDirectory::create(folder + "pad2_p.wav"));
    run(kits);
    EXPECT_FALSE(kits.isComplete());
    EXPECT_EQ(userKit("a-a-a-a-a"), nullptr);
    // The first sound has already moved, but the data file waits with the blocked one, so the next
    // run can still tell what belongs to the kit.
    EXPECT_THAT(filesIn("a-a-a-a-a/Sounds"), UnorderedElementsAre("a-a-a-a-a.txt", "pad2_p.wav"));

    VLDirectory::remove(folder + "pad2_p.wav");
    run(kits);
    EXPECT_TRUE(kits.isComplete());
    EXPECT_NE(userKit("a-a-a-a-a"), nullptr);
    EXPECT_THAT(VLDirectory::getFileNames(folder), UnorderedElementsAre("a-a-a-a-a.txt", "pad1_p.wav", "pad2_p.wav"));
}

TEST_F(Migrations, AKitIsOnRecordBeforeTheNextOneIsMoved) {
    writeOldKit("a-a-a-a-a");
    writeOldKit("b-b-b-b-b");
    std::string onRecord;
    // The log line that ends in the second kit's id marks the moment its move begins. Reading the
    // database file right then shows whether the first kit would survive an interruption.
    VLDebug::setConsole([&](const std::string& line) {
        if (line.ends_with(" b-b-b-b-b"))
            onRecord = VLFile::readString(manager().getPathResolver()->getUserKitDBPath());
    });
    run(kits);
    // The console callback refers to locals of this test, so it must be removed before they go out
    // of scope.
    VLDebug::setConsole({});
    EXPECT_THAT(onRecord, HasSubstr("a-a-a-a-a"));
}

TEST_F(Migrations, ASongsFilesKeepTheirSoundsFolder) {
    writeOldKit("Older");
    // The data file has to bear the song's name, not that of the old folder.
    VLFile::move(app.path("Older/Sounds/Older.txt"), app.path("Older/Sounds/Song.txt"));
    const auto song = engine::makeRef<KRVKit>();
    song->setName("Song");
    EXPECT_TRUE(VLKitsMigration::moveKitFiles(song, app.path("Older")));
    EXPECT_THAT(filesIn("Song/Sounds"), UnorderedElementsAre("Song.txt", "pad1_p.wav", "pad2_p.wav"));
    EXPECT_THAT(filesIn("Older/Sounds"), IsEmpty());
}

TEST_F(Migrations, OldRecordingsAreDescribedAndPlayInTheList) {
    writeTone("old/Só eu.wav", 3.5);
    constexpr time_t NoonOfMarch4th2019 = 1551700800;
    // The recording's date is taken from the file's modification time. Noon UTC may fall on
    // another day in a far time zone, which is why the check below leaves the last digit of the
    // day open.
    const utimbuf times{NoonOfMarch4th2019, NoonOfMarch4th2019};
    ASSERT_EQ(utime(app.path("old/Só eu.wav").c_str(), &times), 0);
    // The first recording already has its description and stays where it is, as does the text
    // file. The upper-case extension must be recognised, and it becomes lower-case on the way.
    for (const char* name : {"described.m4a", "described.json", "unreadable.M4A", "notes.txt"})
        write(std::string("old/") + name, "x");

    // The second round finds nothing left to do and must change nothing.
    for (int time = 0; time < 2; ++time) {
        run(recordings);
        EXPECT_FALSE(manager().needsToMigrateRecordings());
        EXPECT_THAT(filesIn("old"), UnorderedElementsAre("described.m4a", "described.json", "notes.txt"));
        EXPECT_THAT(filesIn("Recordings"), UnorderedElementsAre("Só eu.wav", "Só eu.json", "unreadable.m4a"));
    }
    // The one that does not decode is listed too, with no length, to be shared or deleted.
    const auto listed = manager().getFileManager()->describeAndListRecordings();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(dynamic_cast<const VLSoundFile&>(*listed.back()).getDuration(), "");
    const auto& recording = dynamic_cast<const VLSoundFile&>(*listed.front());
    EXPECT_THAT(recording.getDate(), testing::StartsWith("2019-03-0"));
    // The 3.5 seconds are cut to whole ones, not rounded to 4.
    EXPECT_EQ(recording.getDuration(), "00:03");

    for (const char* button :
         {"navigationBar.btnBackMenu", "btnTabSongs", "paginator.pageMySongs.btnMyRecording", "listSongs.0.thumb"}) {
        Ui::tap(button);
        app.step(2);
    }
    EXPECT_TRUE(toneIsHeard());
}

TEST_F(Migrations, ARecordingWhosePlaceIsTakenStaysBehind) {
    // Three of the four meet an obstacle: a recording of the same name, another format and a
    // description under that name, and a folder where the description should go. The last one is
    // free to move.
    for (const char* name : {"Same file", "Same name", "Blocked", "Free"})
        writeTone(std::string("old/") + name + ".wav");
    for (const char* name : {"Same file.wav", "Same name.flac", "Same name.json", "Blocked.json/in the way"})
        write(std::string("Recordings/") + name, "kept");

    run(recordings);
    EXPECT_TRUE(manager().needsToMigrateRecordings());
    EXPECT_THAT(filesIn("old"), UnorderedElementsAre("Same file.wav", "Same name.wav", "Blocked.wav"));
    EXPECT_EQ(read("Recordings/Same file.wav"), "kept");
    EXPECT_EQ(read("Recordings/Same name.json"), "kept");

    // Clears the obstacles along with the folder, which the migration then has to make again.
    VLDirectory::remove(app.path("Recordings"));
    run(recordings);
    EXPECT_FALSE(manager().needsToMigrateRecordings());
    EXPECT_THAT(filesIn("old"), IsEmpty());
}
