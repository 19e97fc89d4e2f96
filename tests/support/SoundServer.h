#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A sound server of the test's own, playing into a sink that nobody hears, whose monitor the test records. It is the
/// process's server while it lives, and the only one the process finds.
class SoundServer {
public:
    /// A PipeWire daemon runs with its session manager and its service for PulseAudio's clients, as on a desktop.
    enum class Kind { PulseAudio, PipeWire };

    explicit SoundServer(Kind kind = Kind::PulseAudio);
    ~SoundServer() { kill(); }

    Kind kind() const { return kind_; }
    /// Where PulseAudio's clients, the test's own tools among them, reach it.
    std::string address() const { return "unix:" + folder_.path(kind_ == Kind::PipeWire ? "pulse/native" : "native"); }
    /// The socket that the app connects to.
    std::string socket() const { return folder_.path(kind_ == Kind::PipeWire ? "pipewire-0" : "native"); }

    /// Returns once the server answers.
    void start();
    /// As a crash would.
    void kill();

    /// Whether a client is playing into the sink.
    bool hasPlayer() const;
    /// What a client that cannot show who it is shows instead.
    std::string cookie() const { return folder_.path(".config/pulse/cookie"); }

    /// Records the sink's monitor from the first block it hands over, so that what `play` starts is heard whole.
    class Ear {
    public:
        explicit Ear(const SoundServer& server);
        ~Ear();

        /// The loudest sample in the next `frames` of what the sink played, or before that the first over `enough`.
        float loudest(int frames, float enough = 1);
        /// The next `frames` of what the sink played, fewer should it stop.
        std::vector<float> listen(int frames);

    private:
        static constexpr int Chunk = 1024;

        int read(int frames);

        pid_t pid_ = 0;
        int input_ = -1;
        std::array<std::int16_t, Chunk> chunk_{};
    };

private:
    void startPipeWire();

    Kind kind_;
    TempFolder folder_;
    /// The process group of the PipeWire daemon and its companions.
    pid_t group_ = 0;
};

/// A server that takes every connection at `path` and never answers, as a wedged one does.
class SilentServer {
public:
    explicit SilentServer(const std::string& path);
    /// Closes the connections it holds.
    ~SilentServer();

    /// Connections taken so far, and those of them that the client has given up.
    int taken() const { return taken_; }
    int givenUp() const { return givenUp_; }

private:
    void run();

    std::string path_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<int> taken_ = 0;
    std::atomic<int> givenUp_ = 0;
    std::thread thread_;
};

/// Passes the connections made at `path` on to `server`, until the server's answer that makes the first playback stream
/// ready has gone through: from then on nothing more of the server's reaches the client, as when a server stops
/// answering at that moment. It becomes the process's server, and the process's clients send everything over the
/// socket, which it reads, with no shared memory beside it.
class Relay {
public:
    Relay(const std::string& path, const SoundServer& server);
    ~Relay();

    /// Whether the playback stream's answer has gone through.
    bool isQuiet() const { return quiet_; }

private:
    /// One way of one connection: the bytes not yet passed on, which end in a part of a frame.
    struct Way {
        int from = -1;
        int to = -1;
        std::vector<unsigned char> pending;
    };

    void run();
    /// Passes on the whole frames of what `way.from` has sent; false once it has ended.
    bool pass(Way& way, bool fromClient);

    TempFolder folder_;
    std::string path_;
    std::string server_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> quiet_ = false;
    /// The tag of the client's request for a playback stream, once it has been seen.
    std::int64_t playbackRequest_ = -1;
    std::thread thread_;
};

} // namespace test
