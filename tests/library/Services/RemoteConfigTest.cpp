/*
 * Feeds a remote configuration from a file in the engine's folder and checks how its values are
 * layered, rejected and announced. Defaults come from an asset found on the search path, fetched
 * values lie over them, and the caller's argument is the last resort. Fetches finish only while
 * the engine is stepped, so the helpers step until a status or a callback shows up.
 */
#include "RemoteConfig/VLRemoteConfig.h"

#include "Misc/VLEventBus.h"
#include "Misc/VLFile.h"
#include "engine/FileUtils.h"
#include "support/Platform.h"
#include "support/TempFolder.h"

#include <filesystem>

using namespace testing;
using Status = VLRemoteConfig::FetchStatus;

namespace {

class RemoteConfigTest : public test::Platform {
protected:
    // The defaults and the search path have to be in place before start() initializes the
    // configuration.
    RemoteConfigTest() {
        assets.write("config/remote_config_defaults.json", R"({"name": "default", "level": 1})");
        engine::FileUtils::shared()->setSearchPaths({assets.path()});
    }

    // Initializing begins a fetch of its own. No remote file exists at this point, and that still
    // counts as a success.
    void start() {
        config.initialize();
        EXPECT_EQ(config.getFetchStatus(), Status::Fetching);
        ASSERT_TRUE(engine.stepUntil([&] { return config.getFetchStatus() != Status::Fetching; }));
    }

    /// `remote` followed by NULs up to `size`, which take no room on the disk.
    bool fetch(const std::string& remote, std::uintmax_t size = 0) {
        VLFile::writeString(remote, engine.path("remote_config.json"));
        if (size)
            std::filesystem::resize_file(engine.path("remote_config.json"), size);
        // Stays empty until the callback runs, which tells a failed fetch from one that never
        // answered.
        std::optional<bool> outcome;
        config.requestFetch([&](bool success) { outcome = success; });
        EXPECT_TRUE(engine.stepUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }

    test::TempFolder assets;
    VLRemoteConfig& config = *VLRemoteConfig::shared();
};

TEST_F(RemoteConfigTest, FetchedValuesLieOverTheDefaultsWhichLieOverTheCallers) {
    start();
    EXPECT_EQ(config.getString("name", "mine"), "default");
    ASSERT_TRUE(fetch(R"({"name": "a\"\n\u00e9\ud83e\udd41", "on": true, "off": "false", "big": 4294967297,
                          "real": 0.1, "quoted": "12", "unset": null})"));

    EXPECT_EQ(config.getString("name", "mine"), "a\"\né🥁");
    // The fetched file has no "level", so the default 1 still wins over the caller's 9.
    EXPECT_EQ(config.getLong("level", 9), 1);
    EXPECT_TRUE(config.getBool("on", false));
    EXPECT_FALSE(config.getBool("off", true));
    // 4294967297 is 2^32 + 1, of which the low 32 bits, 1, are returned.
    EXPECT_EQ(config.getLong("big", 9), 1);
    EXPECT_EQ(config.getLong("quoted", 9), 12);
    // Text without digits reads as 0, not as the caller's 9, because the key does exist.
    EXPECT_EQ(config.getLong("name", 9), 0);
    EXPECT_EQ(config.getFloat("real", 9), 0.1f);
    // A null counts as no value, so the caller's 2.5 comes back.
    EXPECT_EQ(config.getDouble("unset", 2.5), 2.5);
    EXPECT_TRUE(config.getBool("absent", true));
}

TEST_F(RemoteConfigTest, ABrokenFileFailsTheFetchAndKeepsTheValues) {
    start();
    ASSERT_TRUE(fetch(R"({"level": 5})"));
    // In several of these the "level" of 6 can be read before the error turns up. The 5 must
    // survive, so values may be replaced only once the whole text has parsed.
    for (const char* broken :
         {"", "[]", R"({"level": 6)", R"({"level": 6} x)", R"({"level": six})", R"({"a": {}})", R"({"a": "\u12"})"}) {
        EXPECT_FALSE(fetch(broken)) << broken;
        EXPECT_EQ(config.getFetchStatus(), Status::Failed);
        EXPECT_EQ(config.getLong("level", 0), 5);
    }
    // The JSON is valid, but the file is stretched to 3 GiB. The shift is done in uintmax_t
    // because 3 << 30 does not fit an int.
    EXPECT_FALSE(fetch(R"({"level": 7})", std::uintmax_t{3} << 30));
    EXPECT_EQ(config.getLong("level", 0), 5);
}

TEST_F(RemoteConfigTest, TheEventComesBeforeTheStatusAndOnlyTheLatestCallbackRuns) {
    std::vector<std::pair<bool, Status>> events;
    VLEventTokens tokens;
    tokens.listen<velmolib::events::OnRemoteConfigFetched>([&](const velmolib::events::OnRemoteConfigFetched& event) {
        // Notes the status as listeners see it: still Fetching, since it changes only after the
        // event.
        events.emplace_back(event.success, config.getFetchStatus());
    });
    EXPECT_EQ(config.getFetchStatus(), Status::None);
    start();
    EXPECT_THAT(events, ElementsAre(Pair(true, Status::Fetching)));
    EXPECT_EQ(config.getFetchStatus(), Status::Succeeded);

    int calls = 0;
    config.requestFetch([](bool) { ADD_FAILURE(); });
    config.requestFetch([&](bool) { ++calls; });
    // One event from start() and one for each of the two requests make three, although the first
    // request's callback was replaced and must not run.
    ASSERT_TRUE(engine.stepUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(calls, 1);
}

} // namespace
