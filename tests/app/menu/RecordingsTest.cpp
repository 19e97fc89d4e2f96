/*
 * Covers the screen that lists the user's recordings: which files count as one, and how they are
 * played, shared and deleted. A take is normally an audio file with a JSON description beside it,
 * and the tests put such pairs, or damaged and stray halves of them, in the folder before they
 * open the screen. They then read the rows, tell by the pitch of a pure tone which file is
 * playing, and look in the folder for what was kept or removed.
 */
#include "Managers/KRV/KRVPathResolver.h"
#include "MenuFixture.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLLocalization.h"
#include "Models/Parsers/VLRecordingParser.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "Scenes/KRV/KRVRecordingListScene.h"
#include "engine/FileUtils.h"
#include "support/FileModes.h"
#include "ui/Ui.h"

#include <gmock/gmock.h>

#include <map>

#include <sys/stat.h>
#include <sys/time.h>

namespace {

using test::Ui;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The tests do not count on the order of the rows: where it matters, they find a row by its name
// or length first, or compare names in any order.
class Recordings : public test::Menu {
protected:
    // An empty name gives the folder itself with a slash at the end, and a name that starts with
    // ../ leads out of it.
    static std::string file(const std::string& name) {
        return KRVPadsAppManager::shared()->getPathResolver()->getRecordingsFolderPath() + "/" + name;
    }

    // The date and the length are the same whatever the audio holds. A row that shows another
    // length than 00:04 must therefore have it from the audio.
    static void describe(const std::string& fileName, const std::string& name, const std::string& storedPath) {
        VLSoundFile* recording = engine::create<VLSoundFile>();
        recording->setName(name);
        recording->setFilePath(storedPath);
        recording->setDate("26/12/2026");
        recording->setDuration("00:04");
        rapidjson::Document document;
        ASSERT_TRUE(VLJson::save(VLRecordingParser().toJson(recording, document), file(fileName)));
    }

    static void save(const std::string& name, double hertz = 440, double seconds = 4) {
        // The clip is written while the arguments are evaluated, so the audio is on disk before
        // its description, which stores the path that the write returns.
        describe(name + ".json", name, test::Clip::tone(hertz, seconds).write(file(name + ".flac")));
    }

    void open() {
        tap("btnTabSongs");
        tap(MySongs + ".btnMyRecording");
        ASSERT_TRUE(isOn<KRVRecordingListScene>());
    }

    static ui::List& list() { return Ui::get<ui::List>("listSongs"); }
    static std::string row(int index) { return "listSongs." + std::to_string(index); }
    static std::string nameAt(int index) { return Ui::text(row(index) + ".titleSubCategory"); }
    static bool showsPlaying(int index) { return pageOf(row(index) + ".thumb", "button") == "down"; }
    static double progress(int index) { return Ui::get<ui::ProgressBar>(row(index) + ".progressBar").getValue(); }

    static Texts names() {
        Texts found;
        for (int index = 0; index < list().getItemCount(); ++index)
            found.push_back(nameAt(index));
        return found;
    }

    // Starts a row and returns the pitch heard from it. Waiting for the progress to pass 5 shows
    // that playback is under way, and the audio up to then is dropped so that an earlier recording
    // cannot blur the measurement. The thumb toggles, so calling this for a row that is already
    // playing would stop it.
    double play(int index) {
        tap(row(index) + ".thumb");
        app.stepUntil([&] { return progress(index) > 5; });
        app.audio.take();
        app.advance(0.3f);
        return app.audio.take().pitch();
    }

    /// Deletes the row, and checks that only `kept` is left and still plays its 440 Hz tone.
    void deleteLeaving(int index, const std::string& gone, const std::string& kept) {
        askToDelete(index);
        tap("btn1");
        EXPECT_THAT(names(), ElementsAre(kept));
        // The files that the callers delete hold a 660 Hz tone, so 440 shows that the right audio
        // is left behind the name.
        EXPECT_NEAR(play(0), 440, 5);
        EXPECT_TRUE(VLFile::exists(file(kept + ".flac")));
        EXPECT_FALSE(VLFile::exists(file(gone)));
    }

    void askToDelete(int index) {
        // The button toggles, so tapping it with the options already open would close them and
        // leave no trash button to tap.
        if (!Ui::isShowing(row(index) + ".moreButtons"))
            tap(row(index) + ".btnMoreList");
        tap(row(index) + ".moreButtons.btnTrash");
        // Gives the question time to come up. After this, btn1 deletes, while btn0 or a back press
        // leaves the recording alone.
        app.advance(0.3f);
    }
};

TEST_F(Recordings, AnEmptyListSaysSoAndBothWaysBackLeadToTheMenu) {
    open();
    EXPECT_TRUE(shows("No recordings yet"));
    EXPECT_THAT(app.events("page_selected"), Contains(ElementsAre("page=\"recording\"")));
    // Two taps without a step between them must close this screen only, and not the menu beneath
    // it as well.
    Ui::tap("navigation.btnNavBack");
    tap("navigation.btnNavBack");
    ASSERT_TRUE(isOn<KRVMenuScene>());
    open();
    pressBack();
    EXPECT_TRUE(isOn<KRVMenuScene>());
}

TEST_F(Recordings, OnlyThoseWithTheirAudioInTheFolderAreListed) {
    save("Plain");
    save("Moved");
    // Replaces the description that save wrote. The stored path names a file that is not here, so
    // the take has to be matched with Moved.flac in the folder.
    describe("Moved.json", "Moved", "/old/phone/Other.FLAC");
    // Lost has no audio at all, and the audio of Escape does exist but lies outside the folder.
    describe("Lost.json", "Lost", file("Lost.flac"));
    describe("Escape.json", "../Escape", test::Clip::tone(440, 1).write(file("../Escape.flac")));
    // The empty name comes with audio that belongs to Plain, which must still be listed just once
    // and under its own name.
    describe("Nameless.json", "", file("Plain.flac"));
    // The name is that of the description file, so looking for it in the folder finds something
    // that exists but is not audio.
    describe("Itself.json", "Itself.json", "");
    // One description is cut off in the middle, and the other is valid JSON but an array where an
    // object is expected.
    VLFile::writeString("{\"name\": ", file("Broken.json"));
    VLFile::writeString("[1]", file("List.json"));
    open();

    EXPECT_THAT(names(), UnorderedElementsAre("Plain", "Moved"));
    EXPECT_EQ(Ui::text(row(0) + ".date"), "26/12/2026");
    EXPECT_EQ(Ui::text(row(0) + ".titleTime"), "00:04");
    EXPECT_FALSE(shows("No recordings yet"));
    EXPECT_NEAR(play(nameAt(0) == "Moved" ? 0 : 1), 440, 5);
}

TEST_F(Recordings, AudioWhoseDescriptionIsDamagedOrGoneIsListedFromItselfAndNothingIsWritten) {
    save("Damaged", 660, 3);
    // With the description cut off, only the audio can supply the 00:03 expected below; the lost
    // description said 00:04.
    VLFile::writeString("{\"name\": ", file("Damaged.json"));
    test::Clip::tone(440, 2).write(file("Undescribed.wav"));
    // 12:00 UTC on 2 January 2026, the same day wherever the test runs.
    const timeval twoJanuary[] = {{1767355200, 0}, {1767355200, 0}};
    ASSERT_EQ(utimes(file("Undescribed.wav").c_str(), twoJanuary), 0);
    save("Kept");
    // This description has the name of Borrowed.flac but points at the audio of Kept, so
    // Borrowed.flac has to be listed from itself.
    describe("Borrowed.json", "Kept", file("Kept.flac"));
    test::Clip::tone(440, 1).write(file("Borrowed.flac"));
    // Even a file that holds no audio is listed, by its file name.
    VLFile::writeString("not audio", file("Noise.flac"));
    // Maps each path to its content, so one comparison notices a file that was added, removed or
    // rewritten.
    const auto folder = [] {
        std::map<std::string, std::string> bytes;
        for (const std::string& path : engine::FileUtils::shared()->listFiles(
                 KRVPadsAppManager::shared()->getPathResolver()->getRecordingsFolderPath()))
            bytes[path] = VLFile::readString(path);
        return bytes;
    };
    // Taken after the last file is in place and before the screen opens, so that a change can only
    // come from listing or playing.
    const auto before = folder();
    open();

    EXPECT_THAT(names(), UnorderedElementsAre("Damaged", "Undescribed", "Kept", "Borrowed", "Noise"));
    for (int index = 0; index < list().getItemCount(); ++index) {
        if (nameAt(index) == "Damaged") {
            EXPECT_EQ(Ui::text(row(index) + ".titleTime"), "00:03");
        }
        if (nameAt(index) == "Undescribed") {
            // Without a description the date comes from the file's own time and is written year
            // first, while a described row shows its stored text unchanged.
            EXPECT_EQ(Ui::text(row(index) + ".date"), "2026-01-02");
            EXPECT_EQ(Ui::text(row(index) + ".titleTime"), "00:02");
            EXPECT_NEAR(play(index), 440, 5);
        }
    }
    EXPECT_EQ(folder(), before);
}

TEST_F(Recordings, EachAudioFileIsListedOnceAndDeletingOneLeavesTheOthers) {
    save("Kept");
    // Listed before the take's own description, and with another length.
    describe("Another.json", "Kept", file("Kept.flac"));
    // Three descriptions now point at Kept.flac, which must still give a single row.
    describe("Borrowed.json", "Kept", file("Kept.flac"));
    test::Clip::tone(660, 1).write(file("Borrowed.flac"));
    open();
    EXPECT_THAT(names(), UnorderedElementsAre("Kept", "Borrowed"));

    const int borrowed = nameAt(0) == "Borrowed" ? 0 : 1;
    // One second is the real length of Borrowed.flac; 00:04 would mean that the description
    // pointing at Kept was used for it.
    EXPECT_EQ(Ui::text(row(borrowed) + ".titleTime"), "00:01");
    deleteLeaving(borrowed, "Borrowed.flac", "Kept");
}

TEST_F(Recordings, DeletingOneOfTwoWhoseExtensionsDifferInCaseLeavesTheOther) {
    save("Take");
    // This needs a file system that tells upper from lower case. On one that does not, this write
    // would replace the first take and leave a single file.
    test::Clip::tone(660, 2).write(file("Take.FLAC"));
    open();
    ASSERT_THAT(names(), ElementsAre("Take", "Take"));

    // Both rows are called Take, so the length tells them apart: 00:02 is measured from Take.FLAC
    // and 00:04 comes from the description of Take.flac.
    const int upper = Ui::text(row(0) + ".titleTime") == "00:02" ? 0 : 1;
    deleteLeaving(upper, "Take.FLAC", "Take");
}

TEST_F(Recordings, WhatCannotBePlayedIsListedAndSaysSo) {
    // Its own bytes, changed in place: the stream's description begins at byte 8, its rate at 18 and its length
    // (36 bits) in the low half of byte 21.
    const auto damage = [](const std::string& path, const std::function<void(std::string&)>& change) {
        std::string bytes = VLFile::readString(path);
        change(bytes);
        ASSERT_TRUE(VLFile::writeString(bytes, path));
    };
    save("Zeroed");
    // The size stays the same, so only the content can give the damage away.
    damage(file("Zeroed.flac"), [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); });
    save("Changed");
    // A FLAC stream starts with the mark fLaC; RIFF is how a WAV file starts, so the content now
    // contradicts the extension.
    damage(file("Changed.flac"), [](std::string& bytes) { bytes.replace(0, 4, "RIFF"); });
    for (const char* name : {"Endless", "Timeless"})
        test::Clip::tone(440, 2).write(file(std::string(name) + ".flac"));
    damage(file("Endless.flac"), [](std::string& bytes) {
        // Sets all 36 bits of the length, which makes 68,719,476,735 samples, or about 18 days at
        // 44,100 Hz. The upper half of the byte belongs to the sample size and is left alone.
        bytes[21] = static_cast<char>(bytes[21] | 0x0f);
        bytes.replace(22, 4, "\xff\xff\xff\xff");
    });
    damage(file("Timeless.flac"), [](std::string& bytes) {
        // The rate takes 20 bits: these two bytes and the upper half of the next, whose lower half
        // holds other fields and is kept. The string is built with a count because a plain literal
        // of zero bytes would be read as empty.
        bytes.replace(18, 2, std::string(2, '\0'));
        bytes[20] = static_cast<char>(bytes[20] & 0x0f);
    });
    // The one sound file of the set, there to show that an extension in capitals is no obstacle to
    // playing.
    test::Clip::tone(660, 2).write(file("Loud.FLAC"));
    open();

    EXPECT_THAT(names(), UnorderedElementsAre("Zeroed", "Changed", "Endless", "Timeless", "Loud"));
    for (int index = 0; index < list().getItemCount(); ++index) {
        SCOPED_TRACE(nameAt(index));
        if (nameAt(index) == "Loud") {
            EXPECT_EQ(Ui::text(row(index) + ".titleTime"), "00:02");
            EXPECT_NEAR(play(index), 660, 5);
            // Stops the tone again before the next row is tried.
            tap(row(index) + ".thumb");
            continue;
        }
        // Zeroed and Changed still have descriptions that say 00:04, but the row must not promise
        // a length for audio that cannot be played.
        EXPECT_EQ(Ui::text(row(index) + ".titleTime"), "Cannot be played");
        tap(row(index) + ".thumb");
        EXPECT_TRUE(app.stepUntil([] { return shows("This recording cannot be played"); }, 5));
        EXPECT_FALSE(showsPlaying(index));
        // Closes the message, so that the next row can be tapped and its own message is not
        // mistaken for this one.
        tap("btn0");
    }
    // Listing a file that has no description must not create one, whether the audio can be played
    // or not.
    EXPECT_FALSE(VLFile::exists(file("Endless.json")));
    EXPECT_FALSE(VLFile::exists(file("Loud.json")));
}

TEST_F(Recordings, ANamedPipeInPlaceOfATakeIsPassedOverAtOnce) {
    save("Plain");
    // Piped keeps its description and Lone never has one, so both ways to find a take meet a pipe.
    save("Piped");
    // Nothing ever writes to them: opening one to read it would wait for good.
    for (const char* name : {"Piped.flac", "Lone.flac"}) {
        // mkfifo fails on a path that exists, so the audio of Piped goes first. For Lone there is
        // nothing to remove, which is not an error.
        std::filesystem::remove(file(name));
        ASSERT_EQ(mkfifo(file(name).c_str(), 0600), 0);
    }
    open();
    EXPECT_THAT(names(), ElementsAre("Plain"));
}

TEST_F(Recordings, AFolderThatCannotBeReadSaysSoAndNotThatThereAreNone) {
    save("Hidden");
    // Permission bits do not hold back a process with root rights, so in such a run the mode set
    // below would not make the folder unreadable by itself.
    const test::HeldToFileModes asAUser;
    ASSERT_EQ(chmod(file("").c_str(), 0), 0);
    open();
    EXPECT_TRUE(shows("The recordings folder cannot be read"));
    EXPECT_FALSE(shows("No recordings yet"));
    // Access is given back before the second visit, which shows that the folder is read again each
    // time the screen opens and that the failure is not remembered.
    chmod(file("").c_str(), 0755);
    pressBack();
    open();
    EXPECT_THAT(names(), ElementsAre("Hidden"));
}

TEST_F(Recordings, OnePlaysAtATimeUntilItIsStoppedEndsOrTheScreenIsLeft) {
    // Each recording is named after its frequency, so the expected pitch can be read from the row
    // in whatever order the two are listed.
    save("440", 440);
    save("660", 660);
    open();
    EXPECT_NEAR(play(0), std::stod(nameAt(0)), 5);
    EXPECT_NEAR(play(1), std::stod(nameAt(1)), 5);
    // Starting the second row must stop the first and put its progress back to 0.
    EXPECT_FALSE(showsPlaying(0));
    EXPECT_EQ(progress(0), 0);
    EXPECT_TRUE(showsPlaying(1));

    tap(row(1) + ".thumb");
    EXPECT_FALSE(showsPlaying(1));
    EXPECT_FALSE(isAudible());

    play(0);
    // Here the take runs to its end without a tap, and the row must then be ready to play again.
    EXPECT_TRUE(app.stepUntil([] { return !showsPlaying(0); }));
    EXPECT_NEAR(play(0), std::stod(nameAt(0)), 5);
    pressBack();
    EXPECT_FALSE(isAudible());
}

TEST_F(Recordings, ADamagedOneDoesNotStayShownAsPlaying) {
    save("Damaged");
    // The description stays intact, so the row looks like that of a good take and the fault comes
    // to light through the audio.
    VLFile::writeString("not audio", file("Damaged.flac"));
    open();
    tap(row(0) + ".thumb");
    EXPECT_TRUE(app.stepUntil([] { return !showsPlaying(0); }, 5));
}

TEST_F(Recordings, OneRowAtATimeOffersToShare) {
    save("First take");
    save("A long night on the ferry, with a second chorus");
    open();
    tap(row(0) + ".btnMoreList");
    tap(row(1) + ".btnMoreList");
    EXPECT_FALSE(Ui::isShowing(row(0) + ".moreButtons"));
    // Playing one row must not close the options of another: the share button of row 1 is tapped
    // next without opening them again.
    play(0);

    tap(row(1) + ".moreButtons.btnShare");
    const auto shared = app.java.calls("VLShare.shareFile");
    ASSERT_EQ(shared.size(), 1u);
    // Compares the files themselves and not the text of the paths, which may be spelled
    // differently.
    EXPECT_TRUE(std::filesystem::equivalent(shared[0].at(0), file(nameAt(1) + ".flac")));
    app.step();
    EXPECT_EQ(app.events("rec_audio_shared").size(), 1u);
    tap(row(1) + ".btnMoreList");
    EXPECT_FALSE(Ui::isShowing(row(1) + ".moreButtons"));
}

TEST_F(Recordings, AShareThatNoProgramTakesIsToldAndNotCounted) {
    save("First take");
    open();
    // The desktop's opener ends with 3 when nothing handles a folder.
    app.java.answer("Desktop.start", "3", "xdg-open");
    tap(row(0) + ".btnMoreList");
    tap(row(0) + ".moreButtons.btnShare");
    app.step();
    EXPECT_THAT(Ui::showingTexts(), Contains(VLLocalization::get("app.screen.recordings.share_failed")));
    EXPECT_THAT(app.java.history(), Contains(testing::HasSubstr("No program took the recording")));
    // The event is recorded for a share that went through, so a refused one must leave no trace in
    // the count.
    EXPECT_THAT(app.events("rec_audio_shared"), testing::IsEmpty());
}

TEST_F(Recordings, DeletingAsksFirstAndLeavesNothingOfTheRecording) {
    save("One");
    // The dot is deliberate: if what follows it were cut off as an extension, the name would
    // become v1 and the files would be missed.
    save("v1.2");
    open();
    const std::string kept = nameAt(1);
    askToDelete(0);
    // Both ways of saying no are tried, the button and then the back press, and both recordings
    // must still be there.
    tap("btn0");
    askToDelete(0);
    pressBack();
    ASSERT_EQ(names().size(), 2u);

    // The row is deleted while it plays, so the deletion has to stop the sound too.
    play(0);
    askToDelete(0);
    tap("btn1");
    EXPECT_THAT(names(), ElementsAre(kept));
    // Row 0 now shows the other recording, which must not take over the playing state or the open
    // options of the deleted one.
    EXPECT_FALSE(showsPlaying(0));
    EXPECT_FALSE(Ui::isShowing(row(0) + ".moreButtons"));
    EXPECT_FALSE(isAudible());
    EXPECT_EQ(app.events("rec_audio_removed").size(), 1u);

    askToDelete(0);
    tap("btn1");
    EXPECT_TRUE(shows("No recordings yet"));
    // With both takes deleted, neither audio nor descriptions may remain, so the folder has to be
    // empty.
    EXPECT_TRUE(std::filesystem::is_empty(file("")));
}

TEST_F(Recordings, AReusedRowAnswersOnlyForTheRecordingThatItShows) {
    for (int take = 0; take < 30; ++take)
        save("Take " + std::to_string(take), 440, 3);
    open();
    const std::string first = nameAt(0);
    play(0);
    // Row 0 now has two states that could stick to a reused tile: it is playing and its options
    // are open.
    tap(row(0) + ".btnMoreList");

    list().scrollToItem(29);
    for (int index = 22; index < 30; ++index) {
        EXPECT_FALSE(showsPlaying(index));
        EXPECT_FALSE(Ui::isShowing(row(index) + ".moreButtons"));
    }
    list().scrollToItem(0);
    EXPECT_TRUE(showsPlaying(0));

    askToDelete(0);
    // The list moves while the question is still open, so the answer must apply to the recording
    // that was asked about and not to whatever its tile shows by then.
    list().scrollToItem(29);
    tap("btn1");
    EXPECT_FALSE(VLFile::exists(file(first + ".flac")));
    EXPECT_EQ(list().getItemCount(), 29);
}

} // namespace
