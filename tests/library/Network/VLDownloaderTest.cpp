/*
 * Downloads files and zip archives from a local test service into the engine's writable folder and
 * checks what lands on disk and what the caller is told. Success and error callbacks write to one
 * list, so a test sees both the result and how often it was reported. A file grows under a
 * temporary name and takes its own when complete; an archive is unpacked by way of the temp folder
 * and joins the target as a whole or not at all. The service can stall, cut, flood or slow its
 * answers, which lets the tests look at a transfer halfway.
 */
#include "Network/VLDownloader.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLLeftovers.h"
#include "Misc/VLZip.h"
#include "engine/Network.h"
#include "support/Platform.h"
#include "support/Service.h"
#include "support/TempFolder.h"

#include <atomic>
#include <cmath>

using namespace testing;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Builds an archive in memory. The sources are stored under plain numbers and the wanted names go
// only into the archive, so names such as "../up" or one of 300 letters need not exist on disk.
std::string zipOf(const Files& files) {
    const test::TempFolder folder;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [name, bytes] : files)
        entries.emplace_back(folder.write(std::to_string(entries.size()), bytes), name);
    EXPECT_TRUE(VLZip::zip(entries, folder.path("archive.zip")));
    return VLFile::readString(folder.path("archive.zip"));
}

class VLDownloaderTest : public test::Platform {
protected:
    VLDownloaderTest() { service.write("media/song.ogg", song); }

    // Returns the download's id, which cancelDownload takes. The callbacks come later, during
    // engine steps.
    std::string download(const std::string& url, const std::string& name = "kit/song.ogg") {
        return VLDownloader::shared()->downloadFile(url, engine.path(name), onSuccess, onError,
                                                    [this](float fraction) { fractions.push_back(fraction); });
    }

    std::string downloadKit(const std::string& archive, VLStagedUnzip::Options unzip = {}) {
        // The folder has a space on the service and %20 in the address, so each archive download
        // also covers decoding.
        service.write("kits/Drum Kit/Sounds_OGG.zip", archive);
        VLDownloader::shared()->downloadZipFolder(service.url("/kits/Drum%20Kit/Sounds_OGG.zip"), engine.path("kit/"),
                                                  onSuccess, onError, {}, std::move(unzip));
        return outcome();
    }

    /// Waits for the one callback of a download.
    std::string outcome() {
        EXPECT_TRUE(engine.stepUntil([&] { return !outcomes.empty(); }));
        // Gives a wrong second callback time to arrive before the count is checked.
        settle();
        EXPECT_THAT(outcomes, SizeIs(1));
        // Empties the list while taking the result, so that the next download in the same test
        // starts from nothing.
        return outcomes.empty() ? "" : std::exchange(outcomes, {})[0];
    }

    // Maps each regular file below a folder to its content, keyed by its path relative to that
    // folder. Empty folders do not show up.
    Files filesIn(const std::string& name) const {
        Files files;
        // With an error code the iterator is simply empty for a missing folder instead of
        // throwing, so "no folder" and "no files" look the same here. Tests that care ask
        // fs::exists as well.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(engine.path(name), missing)) {
            if (entry.is_regular_file())
                files[fs::relative(entry, engine.path(name))] = VLFile::readString(entry.path());
        }
        return files;
    }

    // Has to stay above songUrl, whose initial value asks the service for its address.
    test::Service service;
    // 300,003 bytes. The different ending makes a lost tail show.
    const std::string song = std::string(300'000, 'x') + "end";
    const std::string songUrl = service.url("/media/song.ogg");
    std::vector<std::string> outcomes;
    std::vector<float> fractions;
    const VLDownloader::SuccessCallback onSuccess = [this](const std::string& path) { outcomes.push_back(path); };
    // An error is stored as its code, a space and the message, so tests can match the start, such
    // as "-3 ".
    const VLDownloader::ErrorCallback onError = [this](int code, const std::string& message) {
        outcomes.push_back(std::to_string(code) + " " + message);
    };
};

TEST_F(VLDownloaderTest, AFileTakesItsNameOnlyWhenItIsWhole) {
    service.stallHalfway("/media");
    download(songUrl + "?signature=hunter2");
    // The service stops at half of the file, so progress comes close to 0.5; waiting for more than
    // 0.49 means that the first half is in.
    ASSERT_TRUE(engine.stepUntil([&] { return !fractions.empty() && fractions.back() > 0.49f; }));
    // While data is missing, the file is there only under its temporary name.
    EXPECT_THAT(filesIn("kit"), ElementsAre(Key("song.ogg_downloading")));

    service.recover();
    EXPECT_EQ(outcome(), engine.path("kit/song.ogg"));
    EXPECT_TRUE(filesIn("kit") == (Files{{"song.ogg", song}}));
    // Progress stays below 1; completion is told by the success callback alone.
    EXPECT_THAT(fractions, Each(AllOf(Ge(0), Lt(1))));
    // The query value must be masked wherever the download is passed on to Java.
    EXPECT_THAT(java.history(), AllOf(Contains(HasSubstr("signature=***")), Each(Not(HasSubstr("hunter2")))));
}

TEST_F(VLDownloaderTest, AFailureIsReportedOnceAndKeepsTheOlderCopy) {
    fs::create_directories(engine.path("kit"));
    VLFile::writeString("older", engine.path("kit/song.ogg"));
    // Speaks TLS with a certificate that the client does not trust.
    const test::Service stranger({.tls = true, .trusted = false});
    for (const char* name : {"cut", "stalled"})
        service.write(std::string("media/") + name, song);
    service.answer("/broken", 500, "an error page");
    service.cutShort("/media/cut");
    service.stallHalfway("/media/stalled");

    const std::pair<std::string, std::string> cases[] = {
        {service.url("/media/absent"), "-5 .*404"},
        {service.url("/broken"), "-5 .*500"},
        {service.url("/media/cut"), "-3 "},
        {service.url("/media/stalled"), "-3 Timeout"},
        {stranger.url("/media/song.ogg"), "-3 .*certificate"},
        {"", "-1 URL or storage path is empty."},
    };
    for (const auto& [url, expected] : cases) {
        download(url);
        // Even an empty address must not fail inside the call, because the caller does not have
        // the id yet.
        EXPECT_THAT(outcomes, IsEmpty()) << "before the id was returned";
        EXPECT_THAT(outcome(), ContainsRegex("^" + expected)) << url;
        // The older copy stays, and no temporary file is left next to it.
        EXPECT_EQ(filesIn("kit"), (Files{{"song.ogg", "older"}})) << url;
    }

    // song.ogg is a file here, so no folder of that name can be made for the download.
    download(songUrl, "kit/song.ogg/not_a_folder");
    EXPECT_THAT(outcome(), StartsWith("-2 "));
    // Writing to /dev/full fails as on a full disk. The link has the temporary name, so the
    // download itself runs into it.
    fs::create_symlink("/dev/full", engine.path("kit/full.ogg_downloading"));
    download(songUrl, "kit/full.ogg");
    EXPECT_THAT(outcome(), StartsWith("-7 "));
    EXPECT_FALSE(fs::exists(engine.path("kit/full.ogg")));
}

TEST_F(VLDownloaderTest, NothingIsWrittenThroughALinkOutOfTheWritableFolder) {
    const test::TempFolder outside;
    // One link leads out of the writable folder and the other stays within it, so links as such
    // are not refused, only where they lead.
    fs::create_symlink(outside.path(), engine.path("out"));
    fs::create_directories(engine.path("real"));
    fs::create_symlink(engine.path("real"), engine.path("in"));
    for (const char* name : {"out/song.ogg", "out/kit/song.ogg"}) {
        download(songUrl, name);
        EXPECT_THAT(outcome(), StartsWith(std::to_string(VLDownloader::FileFailed) + " ")) << name;
    }
    EXPECT_THAT(VLDirectory::getFileNames(outside.path()), IsEmpty());
    download(songUrl, "in/song.ogg");
    EXPECT_EQ(outcome(), engine.path("in/song.ogg"));
}

TEST_F(VLDownloaderTest, AFileLargerThanItsKindMayBeIsStoppedWhetherOrNotItsSizeIsKnown) {
    constexpr std::int64_t Most = 100'000;
    // The flood sends 1,048,576 bytes with no size told in advance, so it can be stopped only by
    // counting. The song's 300,003 bytes are over the limit as well.
    service.flood("/media/flood", 1 << 20);
    for (const auto& url : {songUrl, service.url("/media/flood")}) {
        VLDownloader::shared()->downloadFile(url, engine.path("kit/song.ogg"), onSuccess, onError, {}, Most);
        EXPECT_THAT(outcome(), MatchesRegex("-6 .*larger than 100000 bytes.*")) << url;
        EXPECT_THAT(filesIn("kit"), IsEmpty()) << url;
    }
    // The limit is inclusive: a file of exactly that size passes.
    VLDownloader::shared()->downloadFile(songUrl, engine.path("kit/song.ogg"), onSuccess, onError, {},
                                         std::ssize(song));
    EXPECT_EQ(outcome(), engine.path("kit/song.ogg"));
}

TEST_F(VLDownloaderTest, ACancelledDownloadCallsNothingAndLeavesNothing) {
    service.stallHalfway("/media");
    const std::string id = download(songUrl);
    ASSERT_TRUE(engine.stepUntil([&] { return !fractions.empty(); }));
    VLDownloader::shared()->cancelDownload(id);
    // Whatever is recorded from here on would have come after the cancellation.
    fractions.clear();

    // A cancelled download calls nothing back, so its log line is the one sign that it has ended.
    ASSERT_TRUE(engine.stepUntil([&] { return Value(log(), Contains(HasSubstr("Download failed. ID: " + id))); }));
    settle();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(fractions, IsEmpty());
    EXPECT_THAT(filesIn("kit"), IsEmpty());

    // The id is no longer known, so cancelling again just logs.
    VLDownloader::shared()->cancelDownload(id);
    EXPECT_THAT(log().back(), HasSubstr("Could not cancel download. It was not found."));
}

TEST_F(VLDownloaderTest, SixRunAtOnceAndTwoToOnePathTakeTurns) {
    service.stallHalfway("/media");
    // Eight downloads for seven paths. While the answers stall, six files can be under way; the
    // two for "a" share a path, so they may not run together.
    for (const char* name : {"a", "a", "b", "c", "d", "e", "f", "g"})
        download(songUrl, std::string("kit/") + name);
    ASSERT_TRUE(engine.stepUntil([&] { return filesIn("kit").size() >= 6; }));
    // Counted before the service recovers, while no download can finish and make room for another.
    EXPECT_THAT(service.requests(), SizeIs(6));

    service.recover();
    ASSERT_TRUE(engine.stepUntil([&] { return outcomes.size() == 8; }));
    EXPECT_THAT(outcomes, Each(StartsWith(engine.path("kit/"))));
    // Both downloads to "a" report success, which makes eight outcomes but seven files.
    EXPECT_THAT(filesIn("kit"), AllOf(SizeIs(7), Each(Pair(_, SizeIs(song.size())))));
}

TEST_F(VLDownloaderTest, AnArchiveJoinsWhatTheFolderHolds) {
    EXPECT_EQ(downloadKit(zipOf({{"7.json", "tutorial"}, {"Sounds/pad1.ogg", "old"}})), engine.path("kit/"));
    // The second archive replaces pad1.ogg, adds pad2.ogg and leaves 7.json, which it does not
    // contain.
    EXPECT_EQ(downloadKit(zipOf({{"Sounds/pad1.ogg", "new"}, {"Sounds/pad2.ogg", "two"}})), engine.path("kit/"));
    EXPECT_EQ(filesIn("kit"), (Files{{"7.json", "tutorial"}, {"Sounds/pad1.ogg", "new"}, {"Sounds/pad2.ogg", "two"}}));
    EXPECT_TRUE(fs::is_empty(engine.path("temp")));
}

TEST_F(VLDownloaderTest, ABadArchiveChangesNothing) {
    const std::string failure = "An error has occurred when unzipping file.";
    const std::string damaged = "-8 " + failure;
    // An entry without content counts as damage, and the good a.ogg next to it must not be
    // installed either.
    const std::string halfGood = zipOf({{"a.ogg", "new"}, {"b.ogg", ""}});
    // The last archive holds nothing but a __MACOSX entry, which leaves nothing to install and is
    // a failure too.
    for (const auto& archive : {std::string("not a zip"), halfGood, zipOf({{"__MACOSX/a", "litter"}})}) {
        EXPECT_EQ(downloadKit(archive), damaged);
        EXPECT_FALSE(fs::exists(engine.path("kit")));
    }

    const Files before{{"a.ogg", "old"}, {"m/kept", "kept"}, {"z.ogg", "old"}};
    downloadKit(zipOf(before));
    // "m" is a file here but a folder on disk. It stands between the other names, so files on
    // either side of it show whether everything was put back.
    const std::string fileOverFolder = zipOf({{"a.ogg", "new"}, {"b.ogg", "new"}, {"m", "file"}, {"z.ogg", "new"}});
    for (const auto& [archive, code] : {std::pair(halfGood, "-8 "), std::pair(fileOverFolder, "-2 ")}) {
        EXPECT_EQ(downloadKit(archive), code + failure);
        EXPECT_EQ(filesIn("kit"), before);
    }
    EXPECT_TRUE(fs::is_empty(engine.path("temp")));
}

TEST_F(VLDownloaderTest, AnArchiveGoesUnderTheNamesGivenAndOnlyWhenItIsAccepted) {
    const Files before{{"a.ogg", "old"}, {"m/kept", "kept"}};
    downloadKit(zipOf(before));
    // The second and third names could not be used on disk as they are: one is too long and the
    // other leads out of the folder. Only the names given by the function below count.
    const std::string archive = zipOf({{"a.ogg", "new"}, {std::string(300, 'n') + ".ogg", "long"}, {"../up", "up"}});
    Files seen;
    const auto unzip = [&](bool accepted) {
        // Sounds go to "m/" plus their first letter and the rest to "b", so the three entries
        // become m/a, m/n and b.
        return VLStagedUnzip::Options{
            .name = [](const std::string& entry) { return entry.ends_with(".ogg") ? "m/" + entry.substr(0, 1) : "b"; },
            .accept =
                [&, accepted] {
                    // Runs when the new files are already in the target folder, so the caller can
                    // judge the result in place. Anything but None takes them out again.
                    seen = filesIn("kit");
                    return accepted ? VLZip::Failure::None : VLZip::Failure::Damaged;
                },
        };
    };
    EXPECT_EQ(downloadKit(archive, unzip(false)),
              std::to_string(VLDownloader::Damaged) + " An error has occurred when unzipping file.");
    const Files unpacked{{"a.ogg", "old"}, {"b", "up"}, {"m/a", "new"}, {"m/kept", "kept"}, {"m/n", "long"}};
    // The refused archive had been fully in place when it was judged, and a.ogg was left alone
    // because the new one is called m/a.
    EXPECT_EQ(seen, unpacked);
    EXPECT_EQ(filesIn("kit"), before);

    EXPECT_EQ(downloadKit(archive, unzip(true)), engine.path("kit/"));
    EXPECT_EQ(filesIn("kit"), unpacked);
    EXPECT_TRUE(fs::is_empty(engine.path("temp")));
}

TEST_F(VLDownloaderTest, FilesThatCannotBePutBackAreKept) {
    downloadKit(zipOf({{"a.ogg", "old"}}));
    // Moves the target away and then refuses the archive, so the old file has no folder to return
    // to.
    const auto takeTheKitAway = [&] {
        fs::rename(engine.path("kit"), engine.path("elsewhere"));
        return VLZip::Failure::Damaged;
    };
    EXPECT_THAT(downloadKit(zipOf({{"a.ogg", "new"}}), {.accept = takeTheKitAway}), StartsWith("-8 "));

    // Also past the next start, which empties the temporary folder.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a start" : "at once");
        if (restarted)
            VLLeftovers::remove();
        Files kept;
        // filesIn expects a path relative to the engine's folder, hence the conversion for each
        // stage.
        for (const auto& stage : fs::directory_iterator(engine.path("temp")))
            kept.merge(filesIn(fs::relative(stage.path(), engine.path())));
        // The replaced file is kept under a number instead of its name. Matching only the end of
        // the path allows it to lie deeper after a start.
        EXPECT_THAT(kept, Contains(Pair(EndsWith("replaced/0"), "old")));
    }
    EXPECT_THAT(log(), Contains(HasSubstr("Could not move")));
}

TEST_F(VLDownloaderTest, OnlyADownloadSlowerThanTheFloorFailsAsABrokenTransfer) {
    struct Case {
        std::size_t bytesPerSecond;
        bool finishes;
    };
    // A phone on 2G brings 4 KB a second; a trickle that would never end brings far less.
    for (const Case pace : {Case{4000, true}, Case{256, false}}) {
        SCOPED_TRACE(pace.bytesPerSecond);
        // Longer than one stretch of the pace check at the faster pace, and each second's bytes in one piece.
        const std::string bytes(80 * 4000, 'x');
        service.write("media/long.ogg", bytes);
        service.trickle("/media/long.ogg", pace.bytesPerSecond);
        // Atomic, so that the clock can be read from another thread while the test moves it on.
        std::atomic<std::chrono::steady_clock::time_point> now = std::chrono::steady_clock::now();
        engine::network::setClock([&now] { return now.load(); });

        fractions.clear();
        download(service.url("/media/long.ogg"));
        // The bytes the service has released so far, starting with the first second's piece.
        std::size_t sent = pace.bytesPerSecond;
        const bool ended = engine.stepUntil([&] {
            // Turns the reported fraction back into bytes. The extra 1 below makes up for rounding
            // in the float.
            const auto received = fractions.empty() ? 0 : std::llround(fractions.back() * bytes.size());
            // A second passes on this clock as each piece arrives, so that no standstill lasts.
            if (received + 1 >= static_cast<long long>(sent)) {
                now = now.load() + std::chrono::seconds(1);
                sent += pace.bytesPerSecond;
                // Releases the next piece, after the clock has moved.
                service.nudge();
            }
            return !outcomes.empty();
        });
        // The clock function refers to a local variable, so it is taken out before the assertion,
        // which may leave the test early.
        engine::network::setClock({});
        ASSERT_TRUE(ended);
        if (pace.finishes) {
            EXPECT_THAT(outcomes, ElementsAre(engine.path("kit/song.ogg")));
            EXPECT_TRUE(VLFile::readString(engine.path("kit/song.ogg")) == bytes);
            // Leaves the folder empty for the slower round, which expects to find no files.
            VLFile::remove(engine.path("kit/song.ogg"));
        } else {
            EXPECT_THAT(outcomes.front(),
                        StartsWith(std::to_string(VLDownloader::TransferFailed) +
                                   " The transfer was stopped: fewer than 400 bytes a second came for 60 seconds."));
            EXPECT_EQ(VLDownloader::getFailureTextKey(VLDownloader::TransferFailed),
                      std::string("app.general.check_network"));
            EXPECT_THAT(filesIn("kit"), IsEmpty());
        }
        outcomes.clear();
        service.recover();
    }
}

} // namespace
