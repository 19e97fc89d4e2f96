/*
 * Carries a sound server connection through the states of `life_`. Calls and timers report to it
 * with the loop locked, and `tell` passes a change on to `enter`, which swaps renderers, connects
 * or drops, and may report a refused connection back through `tell`. Blocks come from the stream
 * or from the outage clock, and both share `setup_` and `heard_` under the block lock. Where both
 * locks are held, the loop's is taken first.
 */
#include "devices/ServerBackEnd.h"

#include <thread>
#include <utility>

namespace audio {
namespace {

// 480 frames at 48000 Hz make 10 ms.
ServerLife::Clock::duration blockPeriod(const Connection::Format& format) {
    return std::chrono::round<ServerLife::Clock::duration>(
        std::chrono::duration<double>(format.blockSize / format.sampleRate));
}

} // namespace

ServerBackEnd::ServerBackEnd(const Format& format, StartOutcome outcome)
    : Connection(format),
      setup_(format),
      heard_(static_cast<std::size_t>(format.blockSize)),
      input_(static_cast<std::size_t>(format.blockSize)),
      outageClock_(blockPeriod(format),
                   [this] {
                       const auto lock = lockBlock();
                       renderBlock();
                   }),
      outcome_(std::move(outcome)) {}

void ServerBackEnd::closeOnceFaded(Faded faded) {
    lockLoop();
    // The callback is in place before the state can turn to fading.
    watchFade(std::move(faded));
    tell(life_.close(Clock::now()));
    unlockLoop();
}

void ServerBackEnd::reopen() {
    lockLoop();
    tell(life_.reopen(Clock::now()));
    unlockLoop();
}

void ServerBackEnd::finishClosing(std::chrono::milliseconds bound) {
    const auto giveUp = Clock::now() + bound;
    // Polls `shown_` without the loop's lock, so the loop can finish the close meanwhile; at the
    // bound it returns even if the close has not ended.
    while ((shown_ == State::Fading || shown_ == State::Draining) && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

double ServerBackEnd::queuedSeconds() const {
    lockLoop();
    double seconds = 0;
    if (life_.renderer() == ServerLife::Renderer::Stream) {
        seconds = serverSeconds();
        // What is left of the block in hand goes out too before the stream is closed.
        const auto lock = lockBlock();
        seconds += setup_.seconds(setup_.carriedBytes());
    }
    unlockLoop();
    return seconds;
}

void ServerBackEnd::tell(bool changed) {
    // `shownBefore_` is updated before `enter` runs, because `enter` may call `tell` again: a
    // start refused from Idle enters Starting with Idle as previous, then the next state with
    // Starting.
    if (changed)
        enter(std::exchange(shownBefore_, life_.state()));
    setTimer(life_.deadline());
}

void ServerBackEnd::enter(State previous) {
    const State state = life_.state();
    shown_ = state;
    entering();
    const bool clockRenders = life_.renderer() == ServerLife::Renderer::OutageClock;
    if (clockRenders != outageClock_.isRunning()) {
        // Stopped before the block lock is taken, as the clock's own thread takes that lock to
        // render.
        if (!clockRenders)
            outageClock_.stop();
        {
            // The block in hand, and what was heard, belonged to the renderer that stopped.
            const auto lock = lockBlock();
            setup_.dropCarried();
            heard_.clear();
        }
        if (clockRenders)
            outageClock_.start();
    }
    rendererChanged(previous);
    bool refused = false;
    switch (state) {
    case State::Idle: break;
    case State::Starting:
    case State::Connecting:
        drop();
        refused = !connect();
        break;
    case State::Playing: play(previous); break;
    case State::Fading: break;
    case State::Draining: drain(); break;
    case State::Closed: drop(); break;
    case State::Outage:
        drop();
        if (previous == State::Playing) {
            wentAway_ = true;
            console_.say("%s", wentAwayLine());
        }
        break;
    case State::GivenUp:
        drop();
        if (!openingHere_)
            tellOutcome(reason_);
        break;
    }
    entered(state);
    // Told last, since this enters the next state from within this call.
    if (refused)
        tell(life_.lost(Clock::now()));
}

void ServerBackEnd::timerFell(bool unanswered, const char* reason) {
    const State before = life_.state();
    if (before == State::Starting || before == State::Connecting) {
        // Set before `due`, which may give up and report both.
        unanswered_ = unanswered;
        reason_ = reason;
    }
    tell(life_.due(Clock::now()));
}

void ServerBackEnd::tellOutcome(const char* failure) {
    // Emptied before the call, so the outcome is told at most once.
    if (outcome_)
        std::exchange(outcome_, nullptr)(failure, unanswered_);
}

void ServerBackEnd::playIfReady() {
    if (playbackReady_ && (format().inputs == 0 || microphoneSettled_))
        tell(life_.ready(Clock::now()));
}

bool ServerBackEnd::renderBlock() {
    heard_.take(input_);
    const float* inputs[] = {input_.data()};
    return render(inputs, format().inputs, setup_.outputs(), format().outputs, format().blockSize);
}

} // namespace audio
