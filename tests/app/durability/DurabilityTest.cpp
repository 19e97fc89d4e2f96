#include "Saves.h"
#include "engine/FileUtils.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <numeric>
#include <random>

using test::App;
using test::saves;

namespace {

using Clock = std::chrono::steady_clock;

/// Enough for all that the app stores here, and a kit's download on the way.
constexpr std::size_t SmallDisk = 8 << 20;

/// Empty when it worked. For a process that has started no thread.
std::string mountSmallDisk(const std::string& folder, std::size_t bytes) {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return std::string("unshare: ") + std::strerror(errno);
    const auto put = [](const char* path, const std::string& text) {
        const int file = open(path, O_WRONLY);
        const bool written = file >= 0 && write(file, text.data(), text.size()) == std::ssize(text);
        return close(file) == 0 && written;
    };
    if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(group) + " 1"))
        return "the user namespace's maps cannot be written";
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) != 0)
        return std::string("mount: ") + std::strerror(errno);
    return {};
}

/// Writes `path` until the disk is full, and then gives back `room` bytes, in whole pages.
void fillDisk(const std::string& path, rlim_t room) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(1 << 16, 'x');
    off_t size = 0;
    for (ssize_t count = 0; (count = write(file, block.data(), block.size())) > 0;)
        size += count;
    const auto page = static_cast<off_t>(sysconf(_SC_PAGESIZE));
    const off_t given = (static_cast<off_t>(room) + page - 1) / page * page;
    EXPECT_EQ(ftruncate(file, std::max<off_t>(size - given, 0)), 0);
    close(file);
}

/// Several lives of the app in one writable folder. Each ends by being killed, and the next looks at what it left.
class Durability : public testing::Test {
protected:
    /// What outlives the app's processes.
    struct Ledger {
        /// For each kind of save, the changes that are known to be stored.
        std::array<int, 8> stored;
        /// Whether one more was begun, and so may be stored or not.
        std::array<bool, 8> begun;
        bool killIsDue;
        /// For each kind, the kills that came before its change was done.
        std::array<int, 8> killsMidway;
    };

    ~Durability() override { munmap(&ledger_, sizeof ledger_); }

    /// Starts the app in a process of its own, checks what it finds, runs `body` and kills it.
    void live(const std::function<void(App&)>& body) {
        ledger_.killIsDue = false;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            setenv("TMPDIR", scratch_.path().c_str(), 1);
            try {
                App app({.folder = folder_.path()});
                app.goToPads();
                checkWhatIsStored(app);
                if (!HasFailure())
                    body(app);
                ledger_.killIsDue = !HasFailure();
                std::fflush(nullptr);
                raise(SIGKILL);
            } catch (const std::exception& exception) {
                ADD_FAILURE() << exception.what();
                std::fflush(nullptr);
            }
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && ledger_.killIsDue) << "status " << status;
    }

    void checkWhatIsStored(App& app) {
        for (std::size_t kind = 0; kind < saves().size(); ++kind) {
            int& stored = ledger_.stored.at(kind);
            if (std::exchange(ledger_.begun.at(kind), false) && saves()[kind].holds(app, stored + 1))
                ++stored;
            EXPECT_TRUE(saves()[kind].holds(app, stored)) << saves()[kind].name << " after " << stored << " changes";
        }
    }

    /// Makes the next change of a kind, calling `justBefore` once it is prepared. Returns how long the change took.
    Clock::duration attempt(App& app, std::size_t kind, const std::function<void()>& justBefore) {
        const test::Save& save = saves()[kind];
        if (save.prepare)
            save.prepare(app, ledger_.stored[kind]);
        ledger_.begun[kind] = true;
        justBefore();
        const auto start = Clock::now();
        save.change(app, ledger_.stored[kind]);
        return Clock::now() - start;
    }

    /// As `attempt`, for a change that must last once it returns.
    Clock::duration complete(
        App& app, std::size_t kind, const std::function<void()>& justBefore = [] {}) {
        const auto duration = attempt(app, kind, justBefore);
        ++ledger_.stored[kind];
        ledger_.begun[kind] = false;
        return duration;
    }

    void killAfter(std::chrono::nanoseconds delay) {
        ledger_.killIsDue = !HasFailure();
        std::fflush(nullptr);
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        timer_t timer{};
        const long nanoseconds = delay.count() + 1;
        const itimerspec when{.it_value = {nanoseconds / std::nano::den, nanoseconds % std::nano::den}};
        ASSERT_EQ(timer_create(CLOCK_MONOTONIC, &event, &timer), 0);
        ASSERT_EQ(timer_settime(timer, 0, &when, nullptr), 0);
    }

    std::vector<std::string> files() const { return engine::FileUtils::shared()->listFilesRecursively(folder_.path()); }

    /// Fills the disk in turn as each kind of save is attempted, with room for none, a little and some, by `fill`, and
    /// empties it by `empty`. Nothing that was stored may be lost, and afterwards all saves work again.
    void fillTheDiskInTurn(const std::function<void(rlim_t room)>& fill, const std::function<void()>& empty) {
        const auto completeAll = [&](App& app) {
            for (std::size_t kind = 0; kind < saves().size(); ++kind)
                complete(app, kind);
        };
        live(completeAll);
        // Deleting works on a full disk, so the kits are deleted in the first round and fail to come back in the
        // others.
        for (const rlim_t room : {0, 100, 100'000}) {
            SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
            live([&](App& app) {
                for (std::size_t kind = 0; kind < saves().size(); ++kind) {
                    attempt(app, kind, [&] { fill(room); });
                    empty();
                    // What could not be saved is said in an alert, which the user answers.
                    app.step();
                    if (test::Ui::isShowing("btn0"))
                        test::Ui::tap("btn0");
                }
            });
        }
        live(completeAll);
        live([](App&) {});
    }

    /// Runs `body` in a child process that has a file system of `bytes` of its own as the app's folder. Returns why
    /// there could be none, or nothing once `body` has run.
    std::string onSmallDisk(std::size_t bytes, const std::function<void()>& body) {
        int reason[2];
        if (pipe(reason) != 0)
            return std::strerror(errno);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            close(reason[0]);
            // A file system mounted in a namespace of the child's own needs no privilege, and goes when it ends.
            if (const std::string refusal = mountSmallDisk(folder_.path(), bytes); !refusal.empty()) {
                [[maybe_unused]] const auto written = write(reason[1], refusal.data(), refusal.size());
                _exit(EXIT_SUCCESS);
            }
            body();
            std::fflush(nullptr);
            _exit(HasFailure());
        }
        close(reason[1]);
        std::string refusal;
        char buffer[256];
        for (ssize_t count = 0; (count = read(reason[0], buffer, sizeof buffer)) > 0;)
            refusal.append(buffer, static_cast<std::size_t>(count));
        close(reason[0]);
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << "the process on the small disk failed";
        return refusal;
    }

    test::TempFolder folder_;
    /// For the temporary folders of the harness, which a killed process does not remove.
    test::TempFolder scratch_;
    Ledger& ledger_ =
        *static_cast<Ledger*>(mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

/// From now on no file grows beyond `bytes`.
void limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

// KORVO_KILLS sets the number of kills, and --gtest_random_seed their moments.
TEST_F(Durability, AKillDuringASaveLeavesTheOldOrTheNew) {
    const char* asked = std::getenv("KORVO_KILLS");
    const int kills = asked ? std::atoi(asked) : static_cast<int>(saves().size());
    std::mt19937 random(GTEST_FLAG_GET(random_seed));
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        const std::size_t kind = kill % saves().size();
        SCOPED_TRACE("kill " + std::to_string(kill) + ", saving " + saves()[kind].name);
        const bool oneMore = random() % 2;
        const double fraction = std::uniform_real_distribution<double>()(random);
        live([&](App& app) {
            // Changes come in pairs that differ, so the one before the last tells how long the next will take.
            if (oneMore)
                complete(app, kind);
            const auto expected = complete(app, kind);
            complete(app, kind);
            complete(app, kind,
                     [&] { killAfter(std::chrono::duration_cast<std::chrono::nanoseconds>(expected * fraction)); });
        });
        ledger_.killsMidway.at(kind) += ledger_.begun[kind];
    }
    live([](App&) {});
    const auto& midway = ledger_.killsMidway;
    std::printf("%d of %d kills came in the middle of a save (", std::accumulate(midway.begin(), midway.end(), 0),
                kills);
    for (std::size_t kind = 0; kind < saves().size(); ++kind)
        std::printf("%s%s %d", kind ? ", " : "", saves()[kind].name, midway[kind]);
    std::printf(").\n");
}

// The limit of a file's size fails writes with EFBIG, and a full file system with ENOSPC.
TEST_F(Durability, AFullDiskLosesNothingThatWasStored) {
    fillTheDiskInTurn(limitFileSize, [] { limitFileSize(RLIM_INFINITY); });
}

TEST_F(Durability, ARealFullDiskLosesNothingThatWasStored) {
    const std::string filler = folder_.path("filler");
    const std::string refusal = onSmallDisk(SmallDisk, [&] {
        fillTheDiskInTurn([&](rlim_t room) { fillDisk(filler, room); }, [&] { unlink(filler.c_str()); });
    });
    if (!refusal.empty())
        GTEST_SKIP() << "No file system of the test's own can be mounted here: " << refusal;
}

TEST_F(Durability, WhatAKillLeavesBehindIsGoneAtTheNextStart) {
    const std::vector<std::string> unfinished = {
        folder_.write("user_data.dat.4711-3.tmp", "half"),
        folder_.write("mine/Sounds/pad1.0b9c4f6e-58d1-4c1a-9f00-6a1d2e3f4a5b.tmp", "half"),
        folder_.write("images/cover.png_downloading", "half"),
        folder_.write("temp/unzip_1/unpacked/Sounds/pad1.ogg", "half"),
    };
    const std::vector<std::string> lookAlikes = {
        folder_.write("Recordings/take.1-2.tmp.flac", "whole"),
        folder_.write("Kit_downloading/notes.tmp", "whole"),
    };
    live([](App&) {});
    EXPECT_THAT(files(), testing::Each(testing::Not(testing::AnyOfArray(unfinished))));
    EXPECT_THAT(files(), testing::IsSupersetOf(lookAlikes));
}
