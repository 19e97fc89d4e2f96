/*
 * Follows a previewer that fetches a sound, stores it under a path and plays it, reporting status
 * changes by key. The fixture writes a 0.3 second tone, serves its bytes at /preview, and collects
 * the reports in a log. Tests start previews by key, step the app until the last report has a
 * given status, then compare the whole log, the audio heard and the requests made.
 */
#include "Controllers/VLAudioPreviewer.h"

#include "Misc/VLFile.h"
#include "engine/FileUtils.h"
#include "support/App.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;
using Status = VLPreviewStatus;

class AudioPreviewer : public testing::Test {
protected:
    void SetUp() override {
        app.show();
        const std::string sound = test::Clip::tone(440, 0.3).write(local);
        app.service->answer("/preview", 200, *engine::FileUtils::shared()->readFile(sound));
    }

    // The key also names the stored file, so a second play with the same key finds the first
    // download.
    void playRemote(unsigned key, const std::string& path = "/preview") {
        previewer.play(key, app.service->url(path), app.path("previews/" + std::to_string(key) + ".wav"));
    }

    // Looks at the newest entry only and needs a log that isn't empty, so call it after a play. A
    // status that is replaced within one step can be missed.
    bool reports(Status status) {
        return app.stepUntil([&] { return log.back().second == status; });
    }

    test::App app;
    const std::string local = app.path("local.wav");
    std::vector<std::pair<unsigned, Status>> log;
    // Declared after the log that its callback writes to, so the log is built earlier and
    // destroyed later.
    VLAudioPreviewer<unsigned> previewer{[this](unsigned key, Status status) { log.emplace_back(key, status); }};
};

TEST_F(AudioPreviewer, DownloadsOncePlaysAndFallsIdleAtTheEnd) {
    playRemote(3);
    EXPECT_EQ(previewer.statusOf(3), Status::Downloading);
    EXPECT_EQ(previewer.statusOf(4), Status::Idle);
    ASSERT_TRUE(reports(Status::Idle));
    // A play first reports the former key as idle. Before the first play that key is UINT_MAX.
    EXPECT_THAT(log, ElementsAre(Pair(UINT_MAX, Status::Idle), Pair(3, Status::Downloading), Pair(3, Status::Playing),
                                 Pair(3, Status::Idle)));
    EXPECT_FALSE(app.audio.take().isSilent());

    playRemote(3);
    EXPECT_EQ(previewer.statusOf(3), Status::Playing);
    EXPECT_EQ(app.service->requests("/preview").size(), 1u);
}

TEST_F(AudioPreviewer, ALoopPlaysUntilItIsToggledOff) {
    previewer.setLooping(true);
    EXPECT_TRUE(previewer.playOrToggle(1, local, local));
    // More than three times the tone's length, so without looping it would have ended.
    app.advance(1);
    EXPECT_EQ(previewer.statusOf(1), Status::Playing);
    EXPECT_FALSE(previewer.playOrToggle(1, local, local));
    EXPECT_FALSE(previewer.isCurrentlyPlaying());
}

TEST_F(AudioPreviewer, APreviewStoppedWhileItDownloadsNeverPlays) {
    playRemote(1);
    previewer.stop();
    log.clear();

    // Both downloads would end together, so this one's end shows that the first has had its chance.
    VLUrlPlayer witness;
    bool downloaded = false;
    witness.downloadFrom(app.service->url("/preview"), app.path("witness.wav"), [&](bool ok) { downloaded = ok; });
    ASSERT_TRUE(app.stepUntil([&] { return downloaded; }));
    app.advance(0.2f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(app.audio.take().isSilent());

    playRemote(2);
    // Repeating a play during its own download must not cancel it.
    playRemote(2);
    EXPECT_TRUE(reports(Status::Playing));
}

TEST_F(AudioPreviewer, ReportsASoundThatCannotBeFetchedOrReadAsFailed) {
    playRemote(1, "/nothing");
    ASSERT_TRUE(reports(Status::Failed));
    // A failed preview remains the current one, so this call doesn't tell whether a sound is
    // heard.
    EXPECT_TRUE(previewer.isCurrentlyPlaying());

    VLFile::writeString("no sound", local);
    log.clear();
    previewer.play(2, local, local);
    // No step is needed: with the file already in place, play reports all three before it returns,
    // Downloading included.
    EXPECT_THAT(log, ElementsAre(Pair(1, Status::Idle), Pair(2, Status::Downloading), Pair(2, Status::Failed)));
}

} // namespace
