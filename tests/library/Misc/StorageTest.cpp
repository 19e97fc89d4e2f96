/*
 * Checks the storage classes against real files in the engine's writable folder: user data, plain
 * and JSON files, folders and zip archives. Much of it is about failure: what stays on disk and in
 * memory when a read or write cannot be done, and what the caller is told. The fixture's write,
 * read and shell all work relative to that one folder, so a file made by one is seen by the others
 * under the same name. System programs such as openssl and unzip act as an independent judge of
 * the formats.
 */
#include "Misc/VLColor.h"
#include "Misc/VLCrypto.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLFile.h"
#include "Misc/VLJsonFile.h"
#include "Misc/VLUserData.h"
#include "Misc/VLZip.h"
#include "support/Engine.h"
#include "support/FileModes.h"
#include "support/HeapWatch.h"
#include "support/Shell.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

using testing::UnorderedElementsAre;

namespace {

class Storage : public testing::Test {
protected:
    // The name may contain folders that do not exist yet, as in "kit/Sounds/1.wav". Returns the
    // full path, which the VLFile and VLZip calls need.
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = VLDirectory::getWritablePath(name, true);
        EXPECT_TRUE(VLFile::writeString(bytes, path));
        return path;
    }
    std::string read(const std::string& name) { return VLFile::readString(engine.path(name)); }
    test::ShellResult shell(const std::string& command) {
        return test::shell("cd " + engine.path() + " && " + command);
    }

    test::Engine engine;
};

// Two digits for each byte, the form in which openssl takes its key and initial vector.
template <typename Bytes>
std::string hex(const Bytes& bytes) {
    std::string digits;
    for (const auto byte : bytes)
        digits += VLColor::colorComponentToHex(byte);
    return digits;
}

} // namespace

TEST_F(Storage, UserDataIsPlainAesOfCompactJsonAndComesBack) {
    VLUserData& data = *VLUserData::shared();
    data.setBool("b", true, false);
    data.setFloat("c", 0.1f, false);
    // JSON has no NaN, so this has to leave the 0.1f set before in place.
    data.setFloat("c", NAN, false);
    data.setInt64("d", 1LL << 40, false);
    // The last argument asks for a save at once, so this call writes the earlier three values as
    // well.
    data.setInt("a", 3, true);
    // Members come out in the order of their keys, not of the calls. 0.1f prints as
    // 0.10000000149011612 because the float is widened to a double, and 1 << 40 needs the 64-bit
    // type.
    EXPECT_EQ(shell("openssl enc -d -aes-256-cbc -in user_data.dat -K " + hex(VLCrypto::key) + " -iv " +
                    hex(VLCrypto::inputVector))
                  .output,
              R"({"a":{"type":1,"value":3},"b":{"type":0,"value":true},"c":{"type":2,"value":0.10000000149011612},)"
              R"("d":{"type":3,"value":1099511627776}})");

    const std::string large(200000, 'x');
    data.setString("b", large, true);
    // Changes memory only; restore brings a back from the file saved just before.
    data.remove("a");
    data.restore();
    EXPECT_EQ(data.getInt("a", 0), 3);
    EXPECT_EQ(data.getString("b", ""), large);
    // b now holds a text, and asking for another type gives the default.
    EXPECT_EQ(data.getInt("b", 7), 7);

    write("user_data.dat", "not a ciphertext");
    // Neither a file that cannot be decrypted nor JSON that is no object may wipe the values
    // already in memory.
    data.restore();
    data.restore("[1]");
    EXPECT_EQ(data.getInt64("d", 0), 1LL << 40);
}

TEST_F(Storage, UserDataThatCannotBeReadIsKeptAsideBeforeAnythingIsSaved) {
    VLUserData& data = *VLUserData::shared();
    std::string notJson, notAnObject;
    ASSERT_TRUE(VLCrypto::encrypt("{\"a\":", notJson) && VLCrypto::encrypt("[1]", notAnObject));
    // One for each stage at which reading can fail: decryption, parsing, and the check that the
    // top level is an object.
    const std::string damaged[] = {"another key's bytes", notJson, notAnObject};
    for (const std::string& bytes : damaged) {
        write("user_data.dat", bytes);
        data.restore();
        data.setInt("a", 1, true);
    }
    EXPECT_EQ(read("user_data.dat.unreadable"), damaged[0]);
    EXPECT_EQ(read("user_data.dat.unreadable-2"), damaged[1]);
    EXPECT_EQ(read("user_data.dat.unreadable-3"), damaged[2]);
    data.restore();
    EXPECT_EQ(data.getInt("a", 0), 1);
    // The file read last was a good one, so it was not put aside.
    EXPECT_FALSE(VLFile::exists(engine.path("user_data.dat.unreadable-4")));
}

TEST_F(Storage, AFailedSaveOfUserDataIsToldOnceAndTriedAgainAtTheNextChange) {
    VLUserData& data = *VLUserData::shared();
    int told = 0;
    VLEventTokens tokens;
    tokens.listen<velmolib::Event::UserDataNotSaved>([&] { ++told; });

    // A folder under the file's name makes every save fail until it is removed.
    ASSERT_TRUE(VLDirectory::create(engine.path("user_data.dat")));
    EXPECT_FALSE(data.save());
    data.setInt("a", 1, true);
    data.setInt("b", 2, false);
    EXPECT_EQ(told, 1);

    ASSERT_TRUE(VLDirectory::remove(engine.path("user_data.dat")));
    // Saved despite the false, because an earlier save is still owed. Clearing memory and
    // restoring then proves that the value came from the disk.
    data.setInt("c", 3, false);
    data.clear();
    data.restore();
    EXPECT_EQ(data.getInt("c", 0), 3);

    ASSERT_TRUE(VLFile::remove(engine.path("user_data.dat")) && VLDirectory::create(engine.path("user_data.dat")));
    // The successful save in between ended the first run of failures, so this one is reported
    // again.
    data.setInt("d", 4, true);
    EXPECT_EQ(told, 2);
}

TEST_F(Storage, AFailedSaveOfUserDataSaysWhy) {
    VLUserData& data = *VLUserData::shared();
    std::vector<velmolib::Event::UserDataNotSaved> told;
    VLEventTokens tokens;
    tokens.listen<velmolib::Event::UserDataNotSaved>([&](const auto& failure) { told.push_back(failure); });
    const std::string path = engine.path("user_data.dat");

    // A folder in the file's place, which is no file of progress to keep.
    ASSERT_TRUE(VLDirectory::create(path));
    data.setInt("a", 1, true);
    ASSERT_TRUE(VLDirectory::remove(path));
    // Succeeds, so that the next failure is reported as a new one.
    data.setInt("a", 2, true);
    // A folder that the app may not write in.
    {
        // Root may write whatever the mode says, so the test has to be held to the modes for the
        // 0555 below to count.
        const test::HeldToFileModes asAUser;
        ASSERT_EQ(chmod(engine.path().c_str(), 0555), 0);
        data.setInt("a", 3, true);
        chmod(engine.path().c_str(), 0755);
    }
    data.setInt("a", 4, true);
    // Progress that cannot be read, with no name left to keep it under.
    VLFile::writeString("of another key", path);
    // Takes the plain .unreadable name and then -2 up to -999, which leaves no name to move the
    // damaged file to.
    for (int number = 1; number < 1000; ++number)
        std::filesystem::create_directory(path + ".unreadable" + (number > 1 ? "-" + std::to_string(number) : ""));
    data.restore();
    data.setInt("a", 5, true);

    // An assertion and not an expectation, as the lines below index the list.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_FALSE(told[0].blocked);
    EXPECT_EQ(told[0].cause, std::errc::is_a_directory);
    EXPECT_FALSE(told[1].blocked);
    EXPECT_EQ(told[1].cause, std::errc::permission_denied);
    EXPECT_TRUE(told[2].blocked);
}

TEST_F(Storage, UserDataThatCannotBeKeptAsideIsNeverSavedOver) {
    VLUserData& data = *VLUserData::shared();
    int told = 0;
    VLEventTokens tokens;
    tokens.listen<velmolib::Event::UserDataNotSaved>([&] { ++told; });
    const std::string path = engine.path("user_data.dat");
    // Memory has to be cleared first: a failed restore keeps the old values, which would hide
    // whether anything was read.
    const auto restoreAnew = [&] {
        data.clear();
        data.restore();
    };
    // One way of making the old bytes impossible to move. block sets it up from an empty start,
    // and unblock removes just enough for the next save to succeed.
    struct Case {
        const char* what;
        std::function<void()> block, unblock;
        /// Where the old bytes are at first, and where they are kept.
        const char* held;
        const char* keptAs;
    };
    const Case cases[] = {
        {"a folder, which cannot be read, and a link in the way of its new name",
         [&] {
             write("user_data.dat/progress", "old");
             // The link points nowhere, so a check that follows links finds nothing there, yet the
             // name is taken.
             std::filesystem::create_symlink("nowhere", path + ".unreadable");
         },
         [&] { std::filesystem::remove(path + ".unreadable"); }, "user_data.dat/progress",
         "user_data.dat.unreadable/progress"},
        {"a file of another key, with every name beside it taken",
         [&] {
             std::filesystem::create_directory(path + ".unreadable");
             for (int number = 2; number < 1000; ++number)
                 std::filesystem::create_directory(path + ".unreadable-" + std::to_string(number));
             write("user_data.dat", "old");
         },
         [&] { std::filesystem::remove(path + ".unreadable-999"); }, "user_data.dat", "user_data.dat.unreadable-999"},
    };
    for (const auto& [what, block, unblock, held, keptAs] : cases) {
        SCOPED_TRACE(what);
        // Clears what the round before left, folders and their contents included.
        for (const std::string& name : VLDirectory::getFileNames(engine.path()))
            if (name.starts_with("user_data.dat"))
                std::filesystem::remove_all(engine.path(name));
        told = 0;
        block();
        restoreAnew();
        data.setInt("a", 1, true);
        data.setInt("b", 2, true);
        // Both saves fail, but a run of failures is told once, and the old bytes stay where they
        // were.
        EXPECT_EQ(told, 1);
        EXPECT_EQ(read(held), "old");

        unblock();
        // No save is asked for, but one is owed: it first moves the old bytes aside and then
        // writes the new file.
        data.setInt("c", 3, false);
        EXPECT_EQ(read(keptAs), "old");
        restoreAnew();
        // 1 + 2 + 3 = 6 only if the two changes made while blocked were written too.
        EXPECT_EQ(data.getInt("a", 0) + data.getInt("b", 0) + data.getInt("c", 0), 6);
        EXPECT_EQ(told, 1);
    }
}

TEST_F(Storage, AFailedWriteKeepsTheOldFile) {
    const std::string target = write("target", "old");
    const std::string source = write("source", std::string(100, 'x'));
    auto json = VLJson::document();
    // JSON cannot express NaN, so the document fails to serialize, and the target must not have
    // been emptied by then.
    VLJson::set(json, "n", NAN);
    EXPECT_FALSE(VLJson::save(json, target));
    EXPECT_FALSE(VLFile::copy(engine.path("absent"), target));
    // The same file under another spelling; moving it onto itself must not delete it.
    EXPECT_TRUE(VLFile::move(target, engine.path("./target")));

    // A full disk, for files of more than ten bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays unlimited, so the limit can be raised
    // again below.
    rlimit limit{10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    // The result is checked only once the limit is lifted, since the limit would also hold for a
    // file the test output goes to.
    const bool moved = VLFile::move(source, target);
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(moved);
    EXPECT_EQ(read("target"), "old");
    // No half-written temporary file may stay behind.
    EXPECT_THAT(VLDirectory::getFileNames(engine.path()), UnorderedElementsAre("source", "target"));
}

TEST_F(Storage, CopiesAFolderByExtensionWithoutOverwriting) {
    for (const char* name : {"from/Kick.WAV", "from/kick.wav.bak", "from/kept.wav"})
        write(name, "new");
    write("to/kept.wav", "old");
    // The extension is compared without regard to case and only at the end of the name, so
    // Kick.WAV goes over and kick.wav.bak does not.
    VLDirectory::copyFromTo(engine.path("from"), engine.path("to"), {".wav"});
    EXPECT_THAT(VLDirectory::getFileNames(engine.path("to")), UnorderedElementsAre("Kick.WAV", "kept.wav"));
    EXPECT_EQ(read("to/kept.wav"), "old");
}

TEST_F(Storage, AJsonFileReplacesAMember) {
    // An array is no object to hold members, so the file has to start out as an empty one.
    write("list.json", "[\"no object\"]");
    VLJsonFile file("list.json");
    file.set("k", {"a"});
    file.set("k", {"b", "c"});
    file.save();
    rapidjson::Value list;
    VLJsonFile again("list.json");
    ASSERT_TRUE(again.tryGet("k", &list));
    EXPECT_EQ(VLJson::toString(list), R"(["b","c"])");
}

TEST_F(Storage, ZipAgreesWithTheSystemsPrograms) {
    write("kit/k.txt", "data");
    write("kit/Sounds/1.wav", std::string(100000, 'w'));
    ASSERT_TRUE(VLZip::zip(engine.path("kit"), engine.path("ours.zip")));
    EXPECT_EQ(shell("unzip -q ours.zip -d theirs && diff -r kit theirs").status, 0);

    // Added after theirs was unpacked, so theirs serves below as the copy without these system
    // files.
    write("kit/.DS_Store", "junk");
    write("__MACOSX/._a", "junk");
    shell("zip -qr theirs.zip kit __MACOSX");
    EXPECT_TRUE(VLZip::unzip(engine.path("theirs.zip"), engine.path("out")));
    EXPECT_EQ(shell("diff -r out/kit theirs && ls -A out").output, "kit\n");
}

TEST_F(Storage, ZipLeavesOutTheLinksOfAnArchive) {
    write("theirs/data", "data");
    // The -y option stores links as links rather than as copies of what they point to.
    shell(
        "cd theirs && mkdir Sounds && ln -s /etc Sounds/up && ln -s data pad && zip -qry ../links.zip data pad Sounds");
    ASSERT_TRUE(VLZip::unzip(engine.path("links.zip"), engine.path("out")));
    // Leaving links out is no failure. Sounds held nothing but a link, so that folder does not
    // appear either.
    EXPECT_EQ(shell("cd out && find . | sort").output, ".\n./data\n");
}

TEST_F(Storage, AJsonFileFarLargerThanOursReadsAsDamagedWithoutBeingRead) {
    const std::string path = write("huge.json", R"({"huge": true})");
    // Grows the file to one byte over the limit by filling it up with zeros, so its start still
    // looks like valid JSON.
    std::filesystem::resize_file(path, VLJson::MaxFileBytes + 1);
    auto document = VLJson::document();
    VLJson::set(document, "kept", true);

    // Watches from here on, so the set-up above does not count. A largest block below 1 MiB shows
    // that the file was never loaded whole.
    const test::HeapWatch heap;
    EXPECT_FALSE(VLJson::parseFile(path, document));
    rapidjson::Value member;
    EXPECT_FALSE(VLJsonFile("huge.json").tryGet("huge", &member));
    EXPECT_LT(heap.largestBlock(), std::size_t{1} << 20);
    EXPECT_EQ(VLJson::toString(document), R"({"kept":true})");
}

TEST_F(Storage, ZipReportsWhatItCouldNotDo) {
    const std::string good = write("good", "data");
    const std::string archive = engine.path("a.zip");
    write("out/folder", "a file in the way");
    // A path that leads out of the folder, an empty file, a name too long for a file system, and a
    // folder whose name a file already has. Only the last is the fault of the disk and not of the
    // archive.
    const std::tuple<std::string, std::string, VLZip::Failure> badEntries[] = {
        {good, "../escaped", VLZip::Failure::Damaged},
        {write("empty", ""), "empty", VLZip::Failure::Damaged},
        {good, std::string(4000, 'n'), VLZip::Failure::Damaged},
        {good, "folder/blocked", VLZip::Failure::Unwritable}};
    for (const auto& [source, name, expected] : badEntries) {
        ASSERT_TRUE(VLZip::zip({{source, name}, {good, "good"}}, archive));
        auto failure = VLZip::Failure::None;
        EXPECT_FALSE(VLZip::unzip(archive, engine.path("out"), {}, &failure)) << name;
        EXPECT_EQ(failure, expected) << name;
        // The good entry comes after the bad one and is still unpacked. Removing it makes the next
        // round prove this again.
        EXPECT_TRUE(VLFile::remove(engine.path("out/good")));
    }
    EXPECT_FALSE(VLFile::exists(engine.path("escaped")));
    auto failure = VLZip::Failure::None;
    EXPECT_FALSE(VLZip::unzip(good, engine.path("out"), {}, &failure));
    EXPECT_EQ(failure, VLZip::Failure::Damaged);

    const std::string before = read("a.zip");
    // An absent source, or a prefix that the source's path does not start with, has to fail
    // without touching the archive left from the last round.
    EXPECT_FALSE(VLZip::zip({good, engine.path("absent")}, archive, ""));
    for (const std::string& prefix : {good + "/longer/than/the/path", engine.path("elsewhere/")})
        EXPECT_FALSE(VLZip::zip({good}, archive, prefix)) << prefix;
    EXPECT_EQ(read("a.zip"), before);
}
