#include "Saves.h"
#include "engine/FileUtils.h"

#include <gmock/gmock.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>

using test::App;
using test::saves;

namespace {

using Clock = std::chrono::steady_clock;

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
        int killsMidway;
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
        ledger_.killsMidway += ledger_.begun[kind];
    }
    live([](App&) {});
    std::printf("%d of %d kills came in the middle of a save.\n", ledger_.killsMidway, kills);
}

TEST_F(Durability, AFullDiskLosesNothingThatWasStored) {
    const auto completeAll = [&](App& app) {
        for (std::size_t kind = 0; kind < saves().size(); ++kind)
            complete(app, kind);
    };
    live(completeAll);
    // Deleting works on a full disk, so the kits are deleted in the first round and fail to come back in the others.
    for (const rlim_t room : {0, 100, 100'000}) {
        SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
        live([&](App& app) {
            for (std::size_t kind = 0; kind < saves().size(); ++kind) {
                attempt(app, kind, [&] { limitFileSize(room); });
                limitFileSize(RLIM_INFINITY);
            }
        });
    }
    live(completeAll);
    live([](App&) {});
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
