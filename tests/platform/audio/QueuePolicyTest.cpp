#include "devices/QueuePolicy.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using audio::QueuePolicy;

constexpr std::size_t Block = 1024;
constexpr std::size_t Longest = 3 * Block;
constexpr std::uint32_t First = Block * 3 / 2;
constexpr std::uint32_t Step = Block / 2;

/// A policy and the hand-stepped clock it is asked on, from a stream that has played for a while.
struct Stepped {
    Stepped() { policy.start(now); }

    /// Underruns a tenth of a second apart; whether one of them grew the queue.
    bool underruns(int count) {
        bool grew = false;
        for (int index = 0; index < count; ++index) {
            now += 100ms;
            grew = policy.underrun(now) || grew;
        }
        return grew;
    }

    void wait(QueuePolicy::Clock::duration time) { now += time; }

    /// Grows the queue by a step past the stream's first seconds, and keeps it for the stream that follows.
    void settleAStepLonger() {
        wait(3s);
        ASSERT_TRUE(underruns(5));
        policy.keepForNextStream();
    }

    QueuePolicy policy{Block, Longest};
    QueuePolicy::Clock::time_point now = QueuePolicy::Clock::time_point() + 1h;
};

TEST(QueuePolicy, GrowsByHalfABlockWhenUnderrunsKeepComingAndNeverBeyondTheLongest) {
    Stepped stream;
    EXPECT_EQ(stream.policy.length(), First);
    // Those of the stream's first seconds do not count.
    EXPECT_FALSE(stream.underruns(20));
    stream.wait(3s);
    EXPECT_FALSE(stream.underruns(4));
    EXPECT_TRUE(stream.underruns(1));
    EXPECT_EQ(stream.policy.length(), First + Step);
    // Underruns too far apart never add up.
    for (int index = 0; index < 10; ++index) {
        stream.wait(2s);
        EXPECT_FALSE(stream.underruns(4));
    }
    for (std::uint32_t length = First + 2 * Step; length <= Longest; length += Step) {
        EXPECT_TRUE(stream.underruns(5));
        EXPECT_EQ(stream.policy.length(), length);
    }
    EXPECT_FALSE(stream.underruns(50));
    EXPECT_EQ(stream.policy.length(), Longest);
}

TEST(QueuePolicy, GivesBackHalfABlockAfterAQuietWhileAndWaitsLongerWhenItHasToGrowSoonAfter) {
    Stepped stream;
    stream.wait(3s);
    ASSERT_TRUE(stream.underruns(5));
    ASSERT_TRUE(stream.underruns(5));
    stream.wait(29s);
    EXPECT_FALSE(stream.policy.shrinkWhenQuiet(stream.now));
    stream.wait(1s);
    EXPECT_TRUE(stream.policy.shrinkWhenQuiet(stream.now));
    EXPECT_EQ(stream.policy.length(), First + Step);

    // It grows again soon after giving back, so the next try waits twice as long.
    ASSERT_TRUE(stream.underruns(5));
    stream.wait(30s);
    EXPECT_FALSE(stream.policy.shrinkWhenQuiet(stream.now));
    stream.wait(30s);
    EXPECT_TRUE(stream.policy.shrinkWhenQuiet(stream.now));
    stream.wait(60s);
    EXPECT_TRUE(stream.policy.shrinkWhenQuiet(stream.now));
    EXPECT_EQ(stream.policy.length(), First);
    stream.wait(10min);
    EXPECT_FALSE(stream.policy.shrinkWhenQuiet(stream.now));
}

TEST(QueuePolicy, AStreamThatFollowsAnotherStartsWhereThatOneSettled) {
    Stepped stream;
    stream.settleAStepLonger();

    QueuePolicy next = QueuePolicy::forNextStream(Block, Longest);
    EXPECT_EQ(next.length(), First + Step);
    EXPECT_EQ(next.firstLength(), First);
    // Another block size starts afresh.
    EXPECT_EQ(QueuePolicy::forNextStream(2 * Block, Longest).length(), 2 * First);
}

TEST(QueuePolicy, TheTimeBetweenTwoStreamsIsNoQuietWhileToGiveBackIn) {
    Stepped stream;
    stream.settleAStepLonger();

    // The app comes back after ten minutes in the background.
    QueuePolicy next = QueuePolicy::forNextStream(Block, Longest);
    stream.wait(10min);
    next.start(stream.now);
    stream.wait(1s);
    EXPECT_FALSE(next.shrinkWhenQuiet(stream.now));
    EXPECT_EQ(next.length(), First + Step);
    stream.wait(30s);
    EXPECT_TRUE(next.shrinkWhenQuiet(stream.now));
}

} // namespace
