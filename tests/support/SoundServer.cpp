/*
 * Gives a test sound servers on Unix sockets: a real daemon whose sink can be recorded, one that
 * stays mute, and a relay that cuts a real one off midway. The real server keeps its sockets, pid
 * file and log in a temporary folder, and is driven through shell commands. Its recorder is a
 * parec process whose output arrives over a pipe. The mute server and the relay each run a poll
 * loop on a thread of their own, with the wake pipe and the listener as the first two entries.
 * Their destructors write a byte to the pipe and join the thread before closing what it polls.
 */
#include "support/SoundServer.h"

#include "support/Shell.h"

#include "Misc/VLFile.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

extern char** environ;

namespace test {

SoundServer::SoundServer(Kind kind) : kind_(kind) {
    // Both variables are set before start(), so that the commands it launches inherit them.
    setenv("PULSE_SERVER", address().c_str(), 1);
    // PipeWire's clients look for its socket here, and find none unless it is this server.
    setenv("PIPEWIRE_RUNTIME_DIR", folder_.path().c_str(), 1);
    start();
}

// The fatal assertions need a function that returns void, so they cannot move into the
// constructor. The folder outlives kill(), so a server started again is found at the same address.
void SoundServer::start() {
    if (kind_ == Kind::PipeWire)
        return startPipeWire();
    const std::string environment = "XDG_RUNTIME_DIR=" + folder_.path() + " HOME=" + folder_.path();
    // With -D the command returns once the daemon is up, and -n leaves out the default script, so
    // the two modules named here are what it loads. The idle time of -1 keeps it alive without
    // clients, and kill() depends on the pid file.
    const auto started = shell(environment + " pulseaudio -D -n --exit-idle-time=-1 --use-pid-file=yes " +
                               "-L 'module-native-protocol-unix socket=" + socket() + "' " +
                               "-L 'module-null-sink sink_name=out rate=48000 norewinds=1'");
    ASSERT_EQ(started.status, 0) << started.output;
}

void SoundServer::startPipeWire() {
    // Its session manager wants a session bus, as on a desktop. The group is killed whole, as a crash would end it.
    const std::string environment = "XDG_RUNTIME_DIR=" + folder_.path() + " HOME=" + folder_.path();
    // The others give up at once when the daemon is not there yet, and a killed one's socket stays behind.
    std::remove(socket().c_str());
    // The background job leads no process group, so setsid need not fork, and the pid that $!
    // prints is the group's id too. Output goes to the log because a daemon that held on to the
    // pipe of shell() would keep that call from ever reaching end of file.
    const auto started = shell(environment + " setsid dbus-run-session -- sh -c " +
                               "'pipewire & while [ ! -S \"$XDG_RUNTIME_DIR/pipewire-0\" ]; do sleep 0.02; done; " +
                               "wireplumber & pipewire-pulse & wait' >>'" + folder_.path("pipewire.log") +
                               "' 2>&1 </dev/null & echo $!");
    ASSERT_EQ(started.status, 0) << started.output;
    group_ = static_cast<pid_t>(std::stol(started.output));
    const std::string pactl = "pactl --server=" + address() + " ";
    // This loop and the two after it try up to 200 times with pauses of 0.05 s, so each waits ten
    // seconds or more before its assertion fails and shows the log. The second looks for the sink
    // before loading the module, so a retry does not add another.
    const auto ready =
        shell("for i in $(seq 200); do " + pactl + "info >/dev/null 2>&1 && exit 0; sleep 0.05; done; " + "exit 1");
    ASSERT_EQ(ready.status, 0) << VLFile::readString(folder_.path("pipewire.log"));
    // A daemon just started may still refuse the sink for a moment.
    const auto sink =
        shell("for i in $(seq 200); do " + pactl + "list short sinks | grep -qw out && exit 0; " + pactl +
              "load-module module-null-sink sink_name=out rate=48000 >/dev/null 2>&1; sleep 0.05; " + "done; exit 1");
    ASSERT_EQ(sink.status, 0) << VLFile::readString(folder_.path("pipewire.log"));
    // The session manager has taken it once it says that it is the default.
    const auto chosen = shell("for i in $(seq 200); do " + pactl + "set-default-sink out >/dev/null 2>&1; [ \"$(" +
                              pactl + "get-default-sink)\" = out ] && exit 0; sleep 0.05; done; exit 1");
    ASSERT_EQ(chosen.status, 0) << VLFile::readString(folder_.path("pipewire.log"));
}

void SoundServer::kill() {
    if (kind_ == Kind::PipeWire) {
        // A group of 0 must not get through: kill() would then signal the test's own process
        // group. It is 0 before a start and after an earlier kill.
        if (group_ > 0) {
            ::kill(-group_, SIGKILL);
            // Signal 0 delivers nothing and succeeds as long as the group has a member, so this
            // returns when the last is gone. The "--" keeps the negative number from being read as
            // an option.
            shell("while kill -0 -- -" + std::to_string(group_) + " 2>/dev/null; do :; done");
        }
        group_ = 0;
        return;
    }
    std::ifstream file(folder_.path("pulse/pid"));
    pid_t pid = 0;
    // A missing or unreadable pid file leaves nothing to kill, so a second call does no harm.
    if (file >> pid && pid > 0) {
        ::kill(pid, SIGKILL);
        shell("while kill -0 " + std::to_string(pid) + " 2>/dev/null; do :; done");
    }
    // A killed daemon cannot remove its own file, and a pid left in it could later belong to
    // another process.
    std::remove(folder_.path("pulse/pid").c_str());
}

bool SoundServer::hasPlayer() const {
    return !shell("pactl --server=" + address() + " list short sink-inputs").output.empty();
}

// Should the pipe fail, pid_ stays 0 and input_ stays -1, and the destructor then has no process
// to end.
SoundServer::Ear::Ear(const SoundServer& server) {
    int ends[2];
    if (pipe(ends) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, the pipe's write end becomes standard output. Its copy of the read end is
    // closed, so that the test holds the last one.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const std::string device = "--device=out.monitor";
    const std::string address = "--server=" + server.address();
    const char* arguments[] = {"parec",        device.c_str(), address.c_str(),     "--raw", "--format=s16le",
                               "--rate=48000", "--channels=1", "--latency-msec=10", nullptr};
    // A failed spawn leaves the pid unspecified, so it is reset for the destructor's check.
    if (posix_spawnp(&pid_, "parec", &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
        pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, the pipe would never report its end after parec died, and read() would
    // block.
    close(ends[1]);
    input_ = ends[0];
    // Waits for the first frame and drops it, so the recording is known to run when the
    // constructor returns.
    read(1);
}

SoundServer::Ear::~Ear() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // Reaps the killed process, which would otherwise stay as a zombie until the test ends.
        waitpid(pid_, nullptr, 0);
    }
    close(input_);
}

float SoundServer::Ear::loudest(int frames, float enough) {
    float peak = 0;
    // The threshold is checked between reads, so the block that crosses it is used up whole, and a
    // later call hears what follows that block. For 2500 frames, full reads would take 1024, 1024
    // and 452, never more than was asked for.
    for (int heard = 0; heard < frames && peak < enough;) {
        const int count = read(std::min<int>(Chunk, frames - heard));
        if (count == 0)
            break;
        // Dividing by 32768 maps -32768 to -1 and 32767 to just under 1.
        for (int index = 0; index < count; ++index)
            peak = std::max(peak, std::abs(chunk_[index] / 32768.f));
        heard += count;
    }
    return peak;
}

std::vector<float> SoundServer::Ear::listen(int frames) {
    std::vector<float> heard;
    while (static_cast<int>(heard.size()) < frames) {
        const int count = read(std::min<int>(Chunk, frames - static_cast<int>(heard.size())));
        if (count == 0)
            break;
        for (int index = 0; index < count; ++index)
            heard.push_back(chunk_[index] / 32768.f);
    }
    return heard;
}

// Returns how many samples now lie at the start of chunk_, which may be fewer than asked for, and
// 0 on end of file or an error. A frame is one 16-bit sample, as parec records a single channel.
// `frames` must not exceed Chunk, the size of the buffer.
int SoundServer::Ear::read(int frames) {
    const auto bytes = ::read(input_, chunk_.data(), static_cast<std::size_t>(frames) * sizeof(std::int16_t));
    return bytes > 0 ? static_cast<int>(bytes / static_cast<ssize_t>(sizeof(std::int16_t))) : 0;
}

SilentServer::SilentServer(const std::string& path) : path_(path) {
    // bind fails on a path that exists, even when no one listens there any more.
    std::remove(path.c_str());
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and its last byte is left alone, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    EXPECT_EQ(listen(listener_, 16), 0);
    EXPECT_EQ(pipe(wake_), 0);
    // Started last, since run() uses the listener and the pipe at once.
    thread_ = std::thread([this] { run(); });
}

SilentServer::~SilentServer() {
    [[maybe_unused]] const auto written = write(wake_[1], "x", 1);
    thread_.join();
    close(wake_[0]);
    close(wake_[1]);
    close(listener_);
    std::remove(path_.c_str());
}

// Entries from index 2 on are clients. The wait has no timeout, so a connection, a client's data
// or hang-up, or the destructor's byte is what moves it on.
void SilentServer::run() {
    std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    while (poll(watched.data(), watched.size(), -1) > 0 && !(watched[0].revents & POLLIN)) {
        for (std::size_t index = 2; index < watched.size(); ++index) {
            char bytes[4096];
            // Whatever the client says goes unanswered; an end means it gave up.
            if ((watched[index].revents & (POLLIN | POLLHUP)) && read(watched[index].fd, bytes, sizeof bytes) <= 0) {
                close(watched[index].fd);
                // Marks the entry for the erase below. Erasing here would shift the entries that
                // the loop has yet to visit.
                watched[index].fd = -1;
                ++givenUp_;
            }
        }
        if (watched[1].revents & POLLIN) {
            // Added after the scan, so a new client is first looked at when poll has filled in its
            // events.
            watched.push_back({accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC), POLLIN, 0});
            ++taken_;
        }
        std::erase_if(watched, [](const pollfd& entry) { return entry.fd < 0; });
    }
    for (std::size_t index = 2; index < watched.size(); ++index)
        close(watched[index].fd);
}

namespace {

// The caller owns the descriptor. Clients can connect from here on, before anything accepts them,
// as the backlog holds them.
int listenAt(const std::string& path) {
    std::remove(path.c_str());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    EXPECT_EQ(listen(listener, 16), 0);
    return listener;
}

int connectTo(const std::string& path) {
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    return connection;
}

// Needs four readable bytes: 00 00 01 02 gives 258.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// A frame is a descriptor of five big-endian words (the payload's length first, then its channel, all ones for a
/// command) and the payload. A command's payload begins with two tagged words: the command and its tag.
constexpr std::size_t Descriptor = 20;
constexpr std::uint32_t CommandChannel = 0xffffffff;
constexpr std::uint32_t Reply = 2;
constexpr std::uint32_t CreatePlaybackStream = 3;

} // namespace

// The server must be of the PulseAudio kind, as its socket() is what the relay connects to and
// pass() reads that protocol's frames. Build the relay after the server, whose constructor sets
// PULSE_SERVER as well.
Relay::Relay(const std::string& path, const SoundServer& server) : path_(path), server_(server.socket()) {
    listener_ = listenAt(path);
    EXPECT_EQ(pipe(wake_), 0);
    setenv("PULSE_SERVER", ("unix:" + path).c_str(), 1);
    // pass() carries over plain bytes, without any credentials sent beside them, so the client
    // proves itself with the cookie.
    setenv("PULSE_COOKIE", server.cookie().c_str(), 1);
    setenv("PULSE_CLIENTCONFIG", folder_.write("client.conf", "enable-shm = no\nenable-memfd = no\n").c_str(), 1);
    thread_ = std::thread([this] { run(); });
}

Relay::~Relay() {
    [[maybe_unused]] const auto written = write(wake_[1], "x", 1);
    thread_.join();
    close(wake_[0]);
    close(wake_[1]);
    close(listener_);
    std::remove(path_.c_str());
}

// One read may hold several frames or a piece of one. With 30 bytes pending and a payload length
// of 4, the first frame takes 24 and is passed on, and the other 6 wait for the next call.
bool Relay::pass(Way& way, bool fromClient) {
    unsigned char bytes[65536];
    const auto count = read(way.from, bytes, sizeof bytes);
    if (count <= 0)
        return false;
    way.pending.insert(way.pending.end(), bytes, bytes + count);
    std::size_t done = 0;
    while (way.pending.size() - done >= Descriptor) {
        const unsigned char* frame = way.pending.data() + done;
        const std::size_t size = Descriptor + bigEndian(frame);
        if (way.pending.size() - done < size)
            break;
        // Each tagged word is a type byte and four bytes of value. The command is therefore at
        // offsets 21 to 24 and its tag at 26 to 29, which takes a frame of at least 30 bytes.
        const bool command = bigEndian(frame + 4) == CommandChannel && size >= Descriptor + 10;
        const std::uint32_t name = command ? bigEndian(frame + Descriptor + 1) : 0;
        const std::uint32_t tag = command ? bigEndian(frame + Descriptor + 6) : 0;
        // The first request is the one that counts; later streams do not replace its tag.
        if (fromClient && name == CreatePlaybackStream && playbackRequest_ < 0)
            playbackRequest_ = tag;
        // Once quiet, the server's frames are still read and dropped, so it does not block on a
        // full socket, and the client's still go through.
        if (fromClient || !quiet_) {
            [[maybe_unused]] const auto sent = write(way.to, frame, size);
        }
        // Set after the write, so the reply itself gets through while the frames behind it, even
        // from the same read, do not. Until a request is seen the stored value is -1, which no
        // 32-bit tag equals.
        if (!fromClient && name == Reply && tag == playbackRequest_)
            quiet_ = true;
        done += size;
    }
    way.pending.erase(way.pending.begin(), way.pending.begin() + static_cast<std::ptrdiff_t>(done));
    return true;
}

// ways[i] belongs to watched[i + 2]. The first connection has its client at index 2 and its server
// at 3, the next at 4 and 5, so an even index means bytes from the client. Both vectors must grow
// in this order.
void Relay::run() {
    std::vector<Way> ways;
    std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    while (poll(watched.data(), watched.size(), -1) > 0 && !(watched[0].revents & POLLIN)) {
        bool ended = false;
        for (std::size_t index = 2; index < watched.size(); ++index) {
            if ((watched[index].revents & (POLLIN | POLLHUP)) && !pass(ways[index - 2], index % 2 == 0))
                ended = true;
        }
        // One end hanging up stops the whole relay, with the connections it still holds.
        if (ended)
            break;
        if (watched[1].revents & POLLIN) {
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = connectTo(server_);
            ways.push_back({client, server, {}});
            ways.push_back({server, client, {}});
            watched.push_back({client, POLLIN, 0});
            watched.push_back({server, POLLIN, 0});
        }
    }
    // Each descriptor is the `from` of one way and the `to` of its partner, so closing `from`
    // closes each once.
    for (const Way& way : ways)
        close(way.from);
}

} // namespace test
