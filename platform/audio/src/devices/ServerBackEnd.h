#pragma once

#include "audio/Connection.h"
#include "devices/BlockClock.h"
#include "devices/ConsoleLines.h"
#include "devices/MicrophoneRing.h"
#include "devices/ServerConnection.h"
#include "devices/ServerLife.h"
#include "devices/StreamSetup.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace audio {

/// What every sound server's connection does alike: it lives the states of `ServerLife`, shows them to the engine
/// thread, renders in silence on the outage clock while no stream plays, and answers the calls of `Connection`. A
/// derived class speaks to its own server: it lends its loop's lock, keeps the timer, and makes, plays, drains and
/// drops the streams. Everything but the constructor and the calls of `Connection` runs on the loop's thread, with
/// its lock held; those calls take the lock, and never wait for the server.
class ServerBackEnd : public Connection {
public:
    using Clock = ServerLife::Clock;
    using State = ServerLife::State;

    void closeOnceFaded(Faded faded) override;
    void reopen() override;
    bool isClosed() const override { return shown_ == State::Closed; }
    void finishClosing(std::chrono::milliseconds bound) override;
    double queuedSeconds() const override;

protected:
    ServerBackEnd(const Format& format, StartOutcome outcome);

    // What the server's own client does.

    virtual void lockLoop() const = 0;
    virtual void unlockLoop() const = 0;
    /// Keeps the block in hand and what was heard from a renderer on another thread; holds nothing by default.
    virtual std::unique_lock<std::mutex> lockBlock() const { return {}; }
    /// Has the timer fall due at `deadline`, or never when it is `Clock::time_point::max()`.
    virtual void setTimer(Clock::time_point deadline) = 0;
    /// With the stream rendering: what the server still holds of what it was given.
    virtual double serverSeconds() const = 0;
    /// Connects to the server; false, with `reason_` set, when the attempt failed at once.
    virtual bool connect() = 0;
    /// Lets go of the streams and the server.
    virtual void drop() = 0;
    /// The stream renders from here on, coming from `previous`.
    virtual void play(State previous) = 0;
    /// Has the server play out what it holds, and tells `drained` once it has.
    virtual void drain() = 0;
    /// The line said when a server that played goes away.
    virtual const char* wentAwayLine() const = 0;
    /// On entering the state of `life_`: before the renderers change over, once they have, and once its work is done.
    virtual void entering() {}
    virtual void rendererChanged(State previous) { (void)previous; }
    virtual void entered(State state) { (void)state; }

    /// Acts on an event's change of state, and sets the timer for the state's deadline either way.
    void tell(bool changed);
    /// The timer fell due. A start still under way did not get its answer: `unanswered` says whether a server had
    /// taken the connection, and `reason` is why it is given up on.
    void timerFell(bool unanswered, const char* reason);
    void tellOutcome(const char* failure);
    /// Plays once the output is ready and the microphone, if any, has settled either way.
    void playIfReady();
    /// Under `lockBlock()`. Returns whether a close waits and the fade out has been rendered.
    bool renderBlock();

    StreamSetup setup_;
    MicrophoneRing heard_;
    std::vector<float> input_;
    ConsoleLines console_;

    ServerLife life_;
    /// What `life_` says, for the engine thread's questions.
    std::atomic<State> shown_ = State::Idle;
    /// Whether `open` still waits: a start refused by then is its answer.
    bool openingHere_ = false;
    const char* reason_ = "";
    bool playbackReady_ = false;
    bool microphoneSettled_ = false;
    bool wentAway_ = false;
    bool askedForPriority_ = false;

    /// Declared after what it renders with, so that it stops before that goes; a derived class stops it before its own
    /// members go.
    BlockClock outageClock_;

private:
    void enter(State previous);

    State shownBefore_ = State::Idle;
    StartOutcome outcome_;
    bool unanswered_ = false;
};

} // namespace audio
