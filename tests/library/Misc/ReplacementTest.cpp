/*
 * Checks that VLReplacement::replace swaps an audio file and its description as one unit: both
 * new, or both as before. New files are first written to the temp folder and then moved into
 * Recordings, audio before description. Tests break this off at a chosen rename or let a move
 * fail, and call VLLeftovers::remove to play the next start of the app. An empty temp folder
 * afterwards shows that nothing set aside was forgotten.
 */
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLLeftovers.h"
#include "Misc/VLReplacement.h"
#include "support/CrashAtRename.h"
#include "support/Engine.h"

#include <gmock/gmock.h>

namespace {

class Replacement : public testing::Test {
protected:
    Replacement() {
        VLDirectory::create(engine_.path("Recordings"));
        VLDirectory::create(VLDirectory::getTemp());
    }

    void writeOlder() {
        VLFile::writeString("older audio", audio());
        VLFile::writeString("older description", description());
    }

    /// Replaces a take's audio and description.
    bool replace() {
        VLFile::writeString("new audio", VLDirectory::getTemp("take.flac"));
        VLFile::writeString("new description", VLDirectory::getTemp("take.json"));
        return VLReplacement::replace(
            {{VLDirectory::getTemp("take.flac"), audio()}, {VLDirectory::getTemp("take.json"), description()}});
    }

    std::string audio() const { return engine_.path("Recordings/Take.flac"); }
    std::string description() const { return engine_.path("Recordings/Take.json"); }
    std::vector<std::string> temporaryFiles() const { return VLDirectory::getFileNames(VLDirectory::getTemp()); }

    test::Engine engine_;
};

} // namespace

TEST_F(Replacement, ACrashAtAnyMomentLeavesTheOlderFilesAtTheNextStart) {
    for (const bool afterRename : {false, true}) {
        for (const bool ontoDescription : {false, true}) {
            SCOPED_TRACE(std::string(afterRename ? "after" : "before") + " the move onto the " +
                         (ontoDescription ? "description" : "audio"));
            // Written again in each round, so that no round leans on what the one before it
            // restored.
            writeOlder();
            test::crashAtRename(ontoDescription ? description() : audio(), afterRename, [&] { replace(); });
            VLLeftovers::remove();
            // This holds even for a crash after the move onto the description, when both new files
            // are already in place: until replace has finished, the older pair wins.
            EXPECT_EQ(VLFile::readString(audio()), "older audio");
            EXPECT_EQ(VLFile::readString(description()), "older description");
            EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
        }
    }
}

TEST_F(Replacement, ACrashMidwayLeavesNoneOfTheNewFilesWhereThereWereNone) {
    test::crashAtRename(description(), false, [&] { replace(); });
    // Shows that the crash did come midway, with the audio moved and the description not.
    // Otherwise the checks below would pass without any clean-up.
    ASSERT_TRUE(VLFile::exists(audio()));
    VLLeftovers::remove();
    EXPECT_FALSE(VLFile::exists(audio()));
    EXPECT_FALSE(VLFile::exists(description()));
}

TEST_F(Replacement, AFinishedOneLeavesTheNewFilesAndNothingAside) {
    writeOlder();
    ASSERT_TRUE(replace());
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
    // Must find nothing to undo: a finished replacement may leave no trace that the next start
    // would take for a broken one.
    VLLeftovers::remove();
    EXPECT_EQ(VLFile::readString(audio()), "new audio");
    EXPECT_EQ(VLFile::readString(description()), "new description");
}

TEST_F(Replacement, AMoveThatFailsPutsBackWhatTheOthersReplaced) {
    VLFile::writeString("older audio", audio());
    VLFile::writeString("new audio", VLDirectory::getTemp("take.flac"));
    // The audio is moved first and the second source does not exist, so the first move has to be
    // taken back.
    EXPECT_FALSE(VLReplacement::replace(
        {{VLDirectory::getTemp("take.flac"), audio()}, {VLDirectory::getTemp("missing.json"), description()}}));
    EXPECT_EQ(VLFile::readString(audio()), "older audio");
    EXPECT_FALSE(VLFile::exists(description()));
    // The new audio is gone from the temp folder too, so a caller cannot try again without writing
    // it anew.
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
}
