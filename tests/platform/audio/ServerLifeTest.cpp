#include "devices/ServerLife.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace std::chrono_literals;
using audio::ServerLife;
using State = ServerLife::State;
using Renderer = ServerLife::Renderer;

/// A life and the hand-stepped clock it is told on.
struct Stepped {
    bool wait(ServerLife::Clock::duration time) {
        now += time;
        return life.due(now);
    }
    /// From a start that played.
    void play() {
        ASSERT_TRUE(life.start(now));
        ASSERT_TRUE(life.ready(now));
    }

    ServerLife life;
    ServerLife::Clock::time_point now = ServerLife::Clock::time_point() + 1h;
};

TEST(ServerLife, AStartThatNeverPlaysIsGivenUpAtTheBoundAndAnOutageAfterPlayingIsNot) {
    Stepped unanswered;
    ASSERT_TRUE(unanswered.life.start(unanswered.now));
    EXPECT_EQ(unanswered.life.renderer(), Renderer::OutageClock);
    EXPECT_FALSE(unanswered.wait(ServerLife::AnswerTimeout - 1ms));
    EXPECT_TRUE(unanswered.wait(1ms));
    EXPECT_EQ(unanswered.life.state(), State::GivenUp);
    // For good: nothing brings it back.
    for (const auto& event : {&ServerLife::ready, &ServerLife::lost, &ServerLife::reopen, &ServerLife::due})
        EXPECT_FALSE((unanswered.life.*event)(unanswered.now + 1h));

    Stepped refused;
    ASSERT_TRUE(refused.life.start(refused.now));
    EXPECT_TRUE(refused.life.lost(refused.now));
    EXPECT_EQ(refused.life.state(), State::GivenUp);

    // Once it has played, the server going away is an outage: it connects again every while, each try bounded.
    Stepped played;
    played.play();
    EXPECT_EQ(played.life.renderer(), Renderer::Stream);
    EXPECT_TRUE(played.life.lost(played.now));
    EXPECT_EQ(played.life.renderer(), Renderer::OutageClock);
    EXPECT_TRUE(played.wait(ServerLife::RetryPeriod));
    EXPECT_EQ(played.life.state(), State::Connecting);
    EXPECT_TRUE(played.wait(ServerLife::AnswerTimeout));
    EXPECT_EQ(played.life.state(), State::Outage);
    EXPECT_TRUE(played.wait(ServerLife::RetryPeriod));
    EXPECT_TRUE(played.life.ready(played.now));
    EXPECT_EQ(played.life.state(), State::Playing);
    EXPECT_EQ(played.life.deadline(), ServerLife::Clock::time_point::max());
}

TEST(ServerLife, ACloseWaitsForTheFadeAndTheServerAndAReopenBeforeItEndsCallsItOff) {
    using Step = std::function<bool(Stepped&)>;
    const Step fade = [](Stepped& s) { return s.life.faded(s.now); };
    const Step drain = [](Stepped& s) { return s.life.drained(s.now); };
    const Step loseTheServer = [](Stepped& s) { return s.life.lost(s.now); };
    const Step stopRendering = [](Stepped& s) { return s.wait(ServerLife::LongestFade); };
    const Step neverTell = [](Stepped& s) { return s.wait(ServerLife::LongestDrain); };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        State reached;
    };
    const Case cases[] = {
        {"faded and drained", {fade, drain}, State::Closed},
        {"faded, not yet drained", {fade}, State::Draining},
        {"the server does not tell", {fade, neverTell}, State::Closed},
        {"the stream stops rendering", {stopRendering}, State::Closed},
        {"the server goes while it fades", {loseTheServer}, State::Closed},
        {"the server goes while it drains", {fade, loseTheServer}, State::Closed},
    };
    for (const Case& row : cases) {
        Stepped stream;
        stream.play();
        ASSERT_TRUE(stream.life.close(stream.now)) << row.what;
        EXPECT_EQ(stream.life.state(), State::Fading) << row.what;
        // The audio thread renders the fade out through the stream.
        EXPECT_EQ(stream.life.renderer(), Renderer::Stream) << row.what;
        for (const Step& step : row.steps)
            EXPECT_TRUE(step(stream)) << row.what;
        EXPECT_EQ(stream.life.state(), row.reached) << row.what;
        EXPECT_FALSE(stream.life.close(stream.now)) << row.what;

        // A reopen calls off a close under way and plays on the same stream; after a close it connects again.
        ASSERT_TRUE(stream.life.reopen(stream.now)) << row.what;
        EXPECT_EQ(stream.life.state(), row.reached == State::Closed ? State::Connecting : State::Playing) << row.what;
    }

    // Nothing is heard before the server plays, so nothing is waited for.
    Stepped starting;
    ASSERT_TRUE(starting.life.start(starting.now));
    EXPECT_TRUE(starting.life.close(starting.now));
    EXPECT_EQ(starting.life.state(), State::Closed);
    EXPECT_EQ(starting.life.renderer(), Renderer::Nobody);
    // A start that has not played yet is still bounded as a start.
    ASSERT_TRUE(starting.life.reopen(starting.now));
    EXPECT_EQ(starting.life.state(), State::Starting);
    EXPECT_TRUE(starting.wait(ServerLife::AnswerTimeout));
    EXPECT_EQ(starting.life.state(), State::GivenUp);
}

} // namespace
