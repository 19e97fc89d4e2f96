#include "Scenes/KRV/KRVPadsScene.h"
#include "SoundNotice.h"
#include "audio/Device.h"
#include "support/App.h"
#include "support/Shell.h"
#include "support/TempFolder.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>

extern char** environ;

namespace {

using test::Ui;

constexpr int Kick = 9;

/// A sound server of the test's own, playing into a sink that nobody hears, whose monitor the test records.
class SoundServer {
public:
    SoundServer() {
        setenv("PULSE_SERVER", address().c_str(), 1);
        start();
    }
    ~SoundServer() { kill(); }

    std::string address() const { return "unix:" + folder_.path("native"); }

    /// Returns once the server answers.
    void start() {
        const std::string environment = "XDG_RUNTIME_DIR=" + folder_.path() + " HOME=" + folder_.path();
        const auto started = test::shell(environment + " pulseaudio -D -n --exit-idle-time=-1 --use-pid-file=yes " +
                                         "-L 'module-native-protocol-unix socket=" + folder_.path("native") + "' " +
                                         "-L 'module-null-sink sink_name=out rate=48000 norewinds=1'");
        ASSERT_EQ(started.status, 0) << started.output;
    }

    /// As a crash would.
    void kill() {
        std::ifstream file(folder_.path("pulse/pid"));
        pid_t pid = 0;
        if (file >> pid && pid > 0) {
            ::kill(pid, SIGKILL);
            test::shell("while kill -0 " + std::to_string(pid) + " 2>/dev/null; do :; done");
        }
        std::remove(folder_.path("pulse/pid").c_str());
    }

    /// Whether a client is playing into the sink.
    bool hasPlayer() const {
        return !test::shell("pactl --server=" + address() + " list short sink-inputs").output.empty();
    }

    /// Records the sink's monitor from the first block it hands over, so that what `play` starts is heard whole.
    class Ear {
    public:
        explicit Ear(const SoundServer& server) {
            int ends[2];
            if (pipe(ends) != 0)
                return;
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions, ends[0]);
            const std::string device = "--device=out.monitor";
            const std::string address = "--server=" + server.address();
            const char* arguments[] = {"parec",        device.c_str(), address.c_str(),     "--raw", "--format=s16le",
                                       "--rate=48000", "--channels=1", "--latency-msec=10", nullptr};
            if (posix_spawnp(&pid_, "parec", &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
                pid_ = 0;
            posix_spawn_file_actions_destroy(&actions);
            close(ends[1]);
            input_ = ends[0];
            read(1);
        }
        ~Ear() {
            if (pid_ > 0) {
                ::kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
            close(input_);
        }

        /// The loudest sample in the next `frames` of what the sink played, or before that the first over `enough`.
        float loudest(int frames, float enough = 1) {
            float peak = 0;
            for (int heard = 0; heard < frames && peak < enough;) {
                const int count = read(std::min<int>(Chunk, frames - heard));
                if (count == 0)
                    break;
                for (int index = 0; index < count; ++index)
                    peak = std::max(peak, std::abs(chunk_[index] / 32768.f));
                heard += count;
            }
            return peak;
        }

    private:
        static constexpr int Chunk = 1024;

        int read(int frames) {
            const auto bytes = ::read(input_, chunk_.data(), static_cast<std::size_t>(frames) * sizeof(std::int16_t));
            return bytes > 0 ? static_cast<int>(bytes / static_cast<ssize_t>(sizeof(std::int16_t))) : 0;
        }

        pid_t pid_ = 0;
        int input_ = -1;
        std::array<std::int16_t, Chunk> chunk_{};
    };

private:
    test::TempFolder folder_;
};

constexpr float Audible = 0.05f;
/// Seconds of the sink's own time: the sound is long there by then, however busy the machine.
constexpr int Patience = 48000 * 10;

/// The app as it starts on a desktop, on the real device.
void launchOnTheRealDevice(test::App& app) {
    audio::setDeviceOptions({.kind = audio::DeviceKind::Real});
    app.launch();
    app.goToPads();
}

float playKick(test::App& app, SoundServer& server) {
    SoundServer::Ear ear(server);
    Ui::tap(*KRVPadsScene::shared()->getPad(Kick));
    app.advance(0.1f);
    return ear.loudest(Patience, Audible);
}

TEST(SoundServer, APadReachesItAndSoundsAgainOnceTheServerIsBack) {
    SoundServer server;
    test::App app({.launch = false});
    launchOnTheRealDevice(app);
    EXPECT_GT(playKick(app, server), Audible);

    server.kill();
    Ui::tap(*KRVPadsScene::shared()->getPad(Kick));
    app.advance(0.5f);
    server.start();
    // The app finds the server again by itself.
    for (int asked = 0; asked < 1000 && !server.hasPlayer(); ++asked)
        app.advance(0.02f);
    ASSERT_TRUE(server.hasPlayer());
    EXPECT_GT(playKick(app, server), Audible);
}

TEST(SoundServer, WithNoneAndNoOtherDeviceTheWindowSaysWhy) {
    setenv("PULSE_SERVER", "unix:/nonexistent/sound-server", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    setenv("JACK_DEFAULT_SERVER", "no-such-server", 1);
    test::App app({.launch = false});
    const SoundNotice soundNotice;
    launchOnTheRealDevice(app);
    const auto notice = testing::AllOf(testing::StartsWith("No sound, because no sound server answered"),
                                       testing::EndsWith("then start Korvo again."));
    ASSERT_TRUE(app.stepUntil([&] { return testing::Value(Ui::showingTexts(), testing::Contains(notice)); }));
    app.advance(1);
    EXPECT_THAT(Ui::showingTexts(), testing::Contains(notice).Times(1));
}

} // namespace
