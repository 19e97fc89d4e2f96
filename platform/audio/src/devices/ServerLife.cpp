/*
 * Decides which state a server connection is in and until when, without touching a server, a
 * thread or a timer. Each event returns whether the state changed, and one that does not fit the
 * present state is refused with false. The caller passes in the time, acts on a change and calls
 * `due` when the deadline comes.
 */
#include "devices/ServerLife.h"

namespace audio {

using State = ServerLife::State;

// Nobody renders while the server drains, as a further block would follow the faded one.
ServerLife::Renderer ServerLife::renderer() const {
    switch (state_) {
    case State::Starting:
    case State::Connecting:
    case State::Outage:
    case State::GivenUp: return Renderer::OutageClock;
    case State::Playing:
    case State::Fading: return Renderer::Stream;
    case State::Idle:
    case State::Draining:
    case State::Closed: break;
    }
    return Renderer::Nobody;
}

bool ServerLife::enter(State state, Clock::time_point deadline) {
    // Replaced even when the state stays, so an old deadline does not outlive the call.
    deadline_ = deadline;
    if (state == state_)
        return false;
    state_ = state;
    played_ = played_ || state == State::Playing;
    return true;
}

bool ServerLife::start(Clock::time_point now) {
    return state_ == State::Idle && enter(State::Starting, now + AnswerTimeout);
}

bool ServerLife::ready(Clock::time_point) {
    if (state_ != State::Starting && state_ != State::Connecting)
        return false;
    return enter(State::Playing);
}

// What a loss means depends on how far things got: a first start is given up, a later attempt or a
// playing stream waits for a retry, and a close under way is simply finished.
bool ServerLife::lost(Clock::time_point now) {
    switch (state_) {
    case State::Starting: return enter(State::GivenUp);
    case State::Connecting:
    case State::Playing: return enter(State::Outage, now + RetryPeriod);
    case State::Fading:
    case State::Draining: return enter(State::Closed);
    default: return false;
    }
}

bool ServerLife::due(Clock::time_point now) {
    if (now < deadline_)
        return false;
    switch (state_) {
    case State::Starting: return enter(State::GivenUp);
    case State::Connecting: return enter(State::Outage, now + RetryPeriod);
    // With `Connecting` above, this makes the retry cycle, which goes on until a server plays or
    // the connection closes.
    case State::Outage: return enter(State::Connecting, now + AnswerTimeout);
    // A stream that stopped rendering, or a server that does not tell: what it held is given up.
    case State::Fading:
    case State::Draining: return enter(State::Closed);
    // Clearing the deadline keeps the caller from setting its timer for a time already past, again
    // and again.
    default: deadline_ = Clock::time_point::max(); return false;
    }
}

bool ServerLife::close(Clock::time_point now) {
    switch (state_) {
    case State::Playing: return enter(State::Fading, now + LongestFade);
    // Nothing is heard: there is nothing to wait for.
    case State::Starting:
    case State::Connecting:
    case State::Outage: return enter(State::Closed);
    default: return false;
    }
}

bool ServerLife::faded(Clock::time_point now) {
    return state_ == State::Fading && enter(State::Draining, now + LongestDrain);
}

bool ServerLife::drained(Clock::time_point) {
    return state_ == State::Draining && enter(State::Closed);
}

bool ServerLife::reopen(Clock::time_point now) {
    switch (state_) {
    case State::Fading:
    case State::Draining: return enter(State::Playing);
    // A start that never played is still the start, and may still be given up on.
    case State::Closed: return enter(played_ ? State::Connecting : State::Starting, now + AnswerTimeout);
    default: return false;
    }
}

} // namespace audio
