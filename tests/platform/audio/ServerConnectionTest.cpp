#include "audio/Connection.h"

#include "audio/Device.h"
#include "support/Shell.h"
#include "support/SoundServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Counts the blocks the connection renders.
class Blocks {
public:
    explicit Blocks(audio::Connection& connection) : connection_(connection) {
        connection.start([this](const float**, int, float**, int, int) {
            {
                const std::lock_guard lock(mutex_);
                ++count_;
            }
            rendered_.notify_all();
        });
    }
    ~Blocks() { connection_.stop(); }

    /// Whether `count` more blocks come within `patience`, however busy the machine.
    bool more(int count, std::chrono::seconds patience = 20s) {
        std::unique_lock lock(mutex_);
        const int until = count_ + count;
        return rendered_.wait_for(lock, patience, [&] { return count_ >= until; });
    }

private:
    audio::Connection& connection_;
    std::mutex mutex_;
    std::condition_variable rendered_;
    int count_ = 0;
};

template <typename Condition>
bool within(std::chrono::seconds patience, Condition condition) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!condition() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(10ms);
    return condition();
}

/// Whether the device that `Connection::open` made last plays through the server: a stream the server lists may not
/// play yet, and a server that goes before the first stream plays is given up on for good.
bool plays() {
    return within(20s, [] { return audio::isSoundSettled(); }) && audio::silenceNotice().empty();
}

/// ALSA's default device is the sound server, through ALSA's plug-in, as on a desktop.
void routeAlsaThroughTheServer(const test::TempFolder& folder) {
    setenv("ALSA_CONFIG_PATH", folder.write("asound.conf", "pcm.!default { type pulse }\n").c_str(), 1);
    setenv("JACK_DEFAULT_SERVER", "no-such-server", 1);
}

using Kind = test::SoundServer::Kind;

std::string nameOf(const testing::TestParamInfo<Kind>& row) {
    return row.param == Kind::PipeWire ? "PipeWire" : "PulseAudio";
}

class Servers : public testing::TestWithParam<Kind> {};

TEST_P(Servers, AServerThatTakesTheConnectionAndNeverAnswersHoldsNoStartAndIsLeftAloneAfterTheBound) {
    const test::TempFolder folder;
    const bool pipeWire = GetParam() == Kind::PipeWire;
    const test::SilentServer wedged(folder.path(pipeWire ? "pipewire-0" : "native"));
    setenv("PULSE_SERVER", ("unix:" + folder.path("native")).c_str(), 1);
    setenv("PIPEWIRE_RUNTIME_DIR", folder.path().c_str(), 1);
    routeAlsaThroughTheServer(folder);
    const juce::ScopedJuceInitialiser_GUI juce;
    audio::setDeviceOptions({});

    const auto connection = audio::Connection::open(1, 2);
    // The start has not waited for the answer, and renders in silence meanwhile.
    EXPECT_FALSE(audio::isSoundSettled());
    EXPECT_EQ(audio::silenceNotice(), "");
    Blocks blocks(*connection);
    EXPECT_TRUE(blocks.more(10));

    EXPECT_TRUE(within(20s, [] { return audio::isSoundSettled(); }));
    EXPECT_THAT(audio::silenceNotice(),
                testing::StartsWith(pipeWire ? "No sound, because PipeWire did not answer"
                                             : "No sound, because the sound server did not answer"));
    // One try, neither again without the microphone nor through PulseAudio's protocol or ALSA's plug-in.
    EXPECT_EQ(wedged.taken(), 1);
    EXPECT_TRUE(blocks.more(10));
}

TEST_P(Servers, AResumeDoesNotWaitForAServerThatNeverAnswersAndPlaysOnceOneDoes) {
    test::SoundServer server(GetParam());
    audio::setDeviceOptions({});
    const auto connection = audio::Connection::open(0, 2);
    Blocks blocks(*connection);
    ASSERT_TRUE(within(20s, [&] { return server.hasPlayer(); }));
    ASSERT_TRUE(plays());
    connection->closeOnceFaded([] { return true; });
    ASSERT_TRUE(within(20s, [&] { return connection->isClosed(); }));
    EXPECT_FALSE(server.hasPlayer());

    server.kill();
    {
        const test::SilentServer wedged(server.socket());
        connection->reopen();
        EXPECT_FALSE(connection->isClosed());
        // It renders in silence while the server holds the connection, and gives that up after the bound.
        EXPECT_TRUE(blocks.more(10));
        EXPECT_TRUE(within(20s, [&] { return wedged.givenUp() >= 1; }));
        EXPECT_TRUE(blocks.more(10));
    }
    server.start();
    EXPECT_TRUE(within(20s, [&] { return server.hasPlayer(); }));
    EXPECT_EQ(audio::silenceNotice(), "");
}

TEST(ServerConnection, AStartEndsWhenTheServerStopsAnsweringOnceItsStreamIsReady) {
    test::SoundServer server;
    const test::TempFolder folder;
    const test::Relay relay(folder.path("relay"), server);
    audio::setDeviceOptions({});

    std::promise<void> ended;
    std::thread([&ended, &relay] {
        {
            const auto connection = audio::Connection::open(0, 2);
            within(20s, [&] { return relay.isQuiet(); });
        }
        ended.set_value();
    }).detach();
    if (ended.get_future().wait_for(30s) != std::future_status::ready) {
        ADD_FAILURE() << "the start never ended";
        std::_Exit(1);
    }
    EXPECT_TRUE(relay.isQuiet());
}

TEST_P(Servers, AReconnectGivesUpAServerThatNeverAnswersAndFindsOneThatComesUp) {
    test::SoundServer server(GetParam());
    audio::setDeviceOptions({});
    const auto connection = audio::Connection::open(0, 2);
    Blocks blocks(*connection);
    ASSERT_TRUE(server.hasPlayer());
    ASSERT_TRUE(plays());

    server.kill();
    {
        const test::SilentServer wedged(server.socket());
        // Long before the client library's own 30 s.
        EXPECT_TRUE(within(20s, [&] { return wedged.givenUp() >= 1; }));
        EXPECT_TRUE(blocks.more(100));
    }
    server.start();
    EXPECT_TRUE(within(20s, [&] { return server.hasPlayer(); }));
}

INSTANTIATE_TEST_SUITE_P(PulseAudioAndPipeWire, Servers, testing::Values(Kind::PulseAudio, Kind::PipeWire), nameOf);

// Its service for PulseAudio's clients would keep about 16 ms queued, whatever they ask.
TEST(ServerConnection, APipeWireDaemonIsSpokenToInItsOwnProtocolAndAskedForOneBlockWithTheMicrophone) {
    test::SoundServer server(Kind::PipeWire);
    audio::setDeviceOptions({.blockSize = 96});
    const auto connection = audio::Connection::open(1, 2);
    EXPECT_EQ(connection->format().inputs, 1);
    Blocks blocks(*connection);
    ASSERT_TRUE(within(20s, [&] { return server.hasPlayer(); }));
    EXPECT_TRUE(blocks.more(10));
    const std::string streams = test::shell("pactl --server=" + server.address() + " list sink-inputs").output;
    EXPECT_THAT(streams, testing::HasSubstr("node.latency = \"96/48000\""));
    EXPECT_THAT(streams, testing::Not(testing::HasSubstr("pipewire-pulse")));
    EXPECT_LT(connection->queuedSeconds(), 0.01);
}

TEST(ServerConnection, RendersOnThroughAnOutageWhileTheConsoleTakesNothing) {
    test::SoundServer server;
    audio::setDeviceOptions({});
    const auto connection = audio::Connection::open(0, 2);
    Blocks blocks(*connection);

    // The console is a pipe that nobody reads, and full. Once it is read, the line may still be on its way as it
    // closes.
    signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
    const std::string filler(4096, 'x');
    while (write(ends[1], filler.data(), filler.size()) > 0) {
    }
    fcntl(ends[1], F_SETFL, 0);
    const int console = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);

    // The connection says that the server went away.
    server.kill();
    EXPECT_TRUE(blocks.more(100));

    dup2(console, STDERR_FILENO);
    close(console);
    close(ends[1]);
    char bytes[4096];
    while (read(ends[0], bytes, sizeof bytes) > 0) {
    }
    close(ends[0]);
}

} // namespace
