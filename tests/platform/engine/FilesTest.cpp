/*
 * Exercises file access, zip reading and UTF-8 conversion on real data in a temporary folder. The
 * fixture packs its archives there with the `zip` command and reads them back through the shared
 * FileUtils, so the tests need that command installed. A refusal is expected as `std::nullopt` or
 * false, not as an exception.
 */
#include "engine/FileUtils.h"
#include "engine/Utf8.h"
#include "engine/ZipReader.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

using namespace engine;
using testing::ElementsAre;

namespace {

class FilesTest : public testing::Test {
protected:
    /// An archive made by the system's own tool.
    std::string zipOf(const std::string& content) {
        folder.write("kit/a.wav", content);
        EXPECT_EQ(std::system(("cd " + folder.path() + " && zip -qrX kit.zip kit").c_str()), 0);
        return files.readFile(folder.path("kit.zip")).value();
    }

    test::TempFolder folder;
    FileUtils& files = *FileUtils::shared();
};

TEST_F(FilesTest, RelativePathsAreSearchedForButNeverWritten) {
    folder.write("both.txt", "plain");
    folder.write("hd/both.txt", "hd");
    folder.write("empty.txt", "");
    files.setAssetFolder(folder.path());
    EXPECT_EQ(files.readFile("assets/both.txt"), "plain");
    // The search path wins over the asset folder itself: `both.txt` now comes from `hd/`, while
    // `empty.txt`, absent there, is still found one level up.
    files.setSearchPaths({"hd"});
    EXPECT_EQ(files.readFile("both.txt"), "hd");
    // An empty file is a successful read of nothing, distinct from the `std::nullopt` of a missing
    // file or a folder.
    EXPECT_EQ(files.readFile("empty.txt"), "");
    EXPECT_EQ(files.readFile("absent.txt"), std::nullopt);
    EXPECT_EQ(files.readFile("hd"), std::nullopt);

    EXPECT_FALSE(files.writeFile("both.txt", "new"));
    EXPECT_FALSE(files.removeFile("both.txt"));
    EXPECT_FALSE(files.removeDirectory(""));
    EXPECT_THAT(files.listFiles(folder.path()),
                ElementsAre(folder.path("both.txt"), folder.path("empty.txt"), folder.path("hd/")));
}

TEST_F(FilesTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoLitter) {
    const std::string path = folder.write("progress", "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 100 bytes. Had the hard limit dropped too, an ordinary process
    // could not raise it again.
    const rlimit full{100, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = files.writeFile(path, std::string(1000, 'x'));
    // Put back before the checks, because the limit binds each file the process writes, a
    // redirected test log included.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.readFile(path), "old");
    EXPECT_THAT(files.listFiles(folder.path()), ElementsAre(path));
    EXPECT_TRUE(files.writeFile(path, "new"));
    EXPECT_EQ(files.readFile(path), "new");
}

TEST_F(FilesTest, AZipEntryIsReadOnlyWhenItIsWhatItClaims) {
    const std::string content(200'000, 'k');
    const std::string archive = zipOf(content);
    const auto reader = ZipReader::open(archive);
    ASSERT_TRUE(reader);
    EXPECT_THAT(reader->getEntryNames(), ElementsAre("kit/", "kit/a.wav"));
    EXPECT_EQ(reader->read("kit/a.wav"), content);
    EXPECT_EQ(reader->read("kit/a.wav", 1000), std::nullopt);
    EXPECT_EQ(reader->read("kit/b.wav"), std::nullopt);

    // The unpacked size sits 22 bytes into a local header and 24 into a directory entry. `rfind`
    // picks the last of each, which is `kit/a.wav`, as `kit/` is stored first.
    const std::size_t localSize = archive.rfind("PK\3\4") + 22;
    const std::size_t listedSize = archive.rfind("PK\1\2") + 24;
    // Little-endian sizes of 16, 251,658,240 and 4,294,967,280 bytes against a true 200,000. Both
    // headers tell the same lie, so comparing them with each other cannot expose it. The length 4
    // is passed on because the claims contain zero bytes.
    for (const char* claim : {"\x10\0\0\0", "\0\0\0\x0F", "\xF0\xFF\xFF\xFF"}) {
        std::string lying = archive;
        lying.replace(localSize, 4, claim, 4).replace(listedSize, 4, claim, 4);
        EXPECT_EQ(ZipReader::open(lying)->read("kit/a.wav"), std::nullopt);
    }
}

TEST_F(FilesTest, ADamagedArchiveNeverGivesWrongBytes) {
    const std::string content = "kick snare hat kick snare hat kick snare hat";
    const std::string archive = zipOf(content);
    for (std::size_t i = 0; i < archive.size(); ++i) {
        std::string flipped = archive;
        flipped[i] = static_cast<char>(~flipped[i]);
        for (const std::string& damaged : {flipped, archive.substr(0, i)}) {
            const auto reader = ZipReader::open(damaged);
            // Refusing the archive or the entry counts as a pass, since both fall back to
            // `content`; only a read that succeeds with other bytes fails.
            EXPECT_EQ(reader ? reader->read("kit/a.wav").value_or(content) : content, content) << "byte " << i;
        }
    }
}

TEST(Utf8Test, OnlyWellFormedTextDecodes) {
    EXPECT_EQ(utf8::decode("aé€🥁"), U"aé€🥁");
    EXPECT_EQ(utf8::encode(U"aé€🥁"), "aé€🥁");
    // In turn: a lone continuation byte, an overlong slash, a cut-off sequence, a surrogate, a
    // value above U+10FFFF and a byte UTF-8 has no use for.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(utf8::decode(bad), std::nullopt);
    // The broken lead byte costs one replacement character and must not swallow the `z` after it.
    EXPECT_EQ(utf8::decodeLossy("\xE2z"), U"\uFFFDz");
}

} // namespace
