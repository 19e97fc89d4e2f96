#include "Misc/VLColor.h"
#include "Misc/VLCrypto.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLFile.h"
#include "Misc/VLJsonFile.h"
#include "Misc/VLUserData.h"
#include "Misc/VLZip.h"
#include "support/Engine.h"
#include "support/Shell.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>

using testing::UnorderedElementsAre;

namespace {

class Storage : public testing::Test {
protected:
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
    data.setFloat("c", NAN, false);
    data.setInt64("d", 1LL << 40, false);
    data.setInt("a", 3, true);
    EXPECT_EQ(shell("openssl enc -d -aes-256-cbc -in user_data.dat -K " + hex(VLCrypto::key) + " -iv " +
                    hex(VLCrypto::inputVector))
                  .output,
              R"({"a":{"type":1,"value":3},"b":{"type":0,"value":true},"c":{"type":2,"value":0.10000000149011612},)"
              R"("d":{"type":3,"value":1099511627776}})");

    const std::string large(200000, 'x');
    data.setString("b", large, true);
    data.remove("a");
    data.restore();
    EXPECT_EQ(data.getInt("a", 0), 3);
    EXPECT_EQ(data.getString("b", ""), large);
    EXPECT_EQ(data.getInt("b", 7), 7);

    write("user_data.dat", "not a ciphertext");
    data.restore();
    data.restore("[1]");
    EXPECT_EQ(data.getInt64("d", 0), 1LL << 40);
}

TEST_F(Storage, UserDataThatCannotBeReadIsKeptAsideBeforeAnythingIsSaved) {
    VLUserData& data = *VLUserData::shared();
    std::string notJson, notAnObject;
    ASSERT_TRUE(VLCrypto::encrypt("{\"a\":", notJson) && VLCrypto::encrypt("[1]", notAnObject));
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
    EXPECT_FALSE(VLFile::exists(engine.path("user_data.dat.unreadable-4")));
}

TEST_F(Storage, AFailedSaveOfUserDataIsToldOnceAndTriedAgainAtTheNextChange) {
    VLUserData& data = *VLUserData::shared();
    int told = 0;
    VLEventTokens tokens;
    tokens.listen<velmolib::Event::UserDataNotSaved>([&] { ++told; });

    ASSERT_TRUE(VLDirectory::create(engine.path("user_data.dat")));
    EXPECT_FALSE(data.save());
    data.setInt("a", 1, true);
    data.setInt("b", 2, false);
    EXPECT_EQ(told, 1);

    ASSERT_TRUE(VLDirectory::remove(engine.path("user_data.dat")));
    data.setInt("c", 3, false);
    data.clear();
    data.restore();
    EXPECT_EQ(data.getInt("c", 0), 3);

    ASSERT_TRUE(VLFile::remove(engine.path("user_data.dat")) && VLDirectory::create(engine.path("user_data.dat")));
    data.setInt("d", 4, true);
    EXPECT_EQ(told, 2);
}

TEST_F(Storage, AFailedWriteKeepsTheOldFile) {
    const std::string target = write("target", "old");
    const std::string source = write("source", std::string(100, 'x'));
    auto json = VLJson::document();
    VLJson::set(json, "n", NAN);
    EXPECT_FALSE(VLJson::save(json, target));
    EXPECT_FALSE(VLFile::copy(engine.path("absent"), target));
    EXPECT_TRUE(VLFile::move(target, engine.path("./target")));

    // A full disk, for files of more than ten bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool moved = VLFile::move(source, target);
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(moved);
    EXPECT_EQ(read("target"), "old");
    EXPECT_THAT(VLDirectory::getFileNames(engine.path()), UnorderedElementsAre("source", "target"));
}

TEST_F(Storage, CopiesAFolderByExtensionWithoutOverwriting) {
    for (const char* name : {"from/Kick.WAV", "from/kick.wav.bak", "from/kept.wav"})
        write(name, "new");
    write("to/kept.wav", "old");
    VLDirectory::copyFromTo(engine.path("from"), engine.path("to"), {".wav"});
    EXPECT_THAT(VLDirectory::getFileNames(engine.path("to")), UnorderedElementsAre("Kick.WAV", "kept.wav"));
    EXPECT_EQ(read("to/kept.wav"), "old");
}

TEST_F(Storage, AJsonFileReplacesAMember) {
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

    write("kit/.DS_Store", "junk");
    write("__MACOSX/._a", "junk");
    shell("zip -qr theirs.zip kit __MACOSX");
    EXPECT_TRUE(VLZip::unzip(engine.path("theirs.zip"), engine.path("out")));
    EXPECT_EQ(shell("diff -r out/kit theirs && ls -A out").output, "kit\n");
}

TEST_F(Storage, ZipReportsWhatItCouldNotDo) {
    const std::string good = write("good", "data");
    const std::string archive = engine.path("a.zip");
    write("out/folder", "a file in the way");
    const std::pair<std::string, std::string> badEntries[] = {
        {good, "../escaped"}, {write("empty", ""), "empty"}, {good, "folder/blocked"}};
    for (const auto& bad : badEntries) {
        ASSERT_TRUE(VLZip::zip({bad, {good, "good"}}, archive));
        EXPECT_FALSE(VLZip::unzip(archive, engine.path("out"))) << bad.second;
        EXPECT_TRUE(VLFile::remove(engine.path("out/good")));
    }
    EXPECT_FALSE(VLFile::exists(engine.path("escaped")));
    EXPECT_FALSE(VLZip::unzip(good, engine.path("out")));

    const std::string before = read("a.zip");
    EXPECT_FALSE(VLZip::zip({good, engine.path("absent")}, archive, ""));
    for (const std::string& prefix : {good + "/longer/than/the/path", engine.path("elsewhere/")})
        EXPECT_FALSE(VLZip::zip({good}, archive, prefix)) << prefix;
    EXPECT_EQ(read("a.zip"), before);
}
