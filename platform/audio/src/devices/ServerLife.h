#pragma once

#include <chrono>

namespace audio {

/// The life of a connection to a sound server, said once for every server back-end: its states, what moves it from
/// one to the next, and when its timer falls due. It is arithmetic on the times it is given and does nothing itself;
/// one thread at a time, the server client's own.
///
/// A back-end (the PulseAudio connection, the PipeWire connection) is a `Connection` that feeds the stream of a
/// `StreamSetup`, hears the microphone through a `MicrophoneRing`, tells this class each event as it comes, and acts
/// on every change of `state()` in one place:
///
/// | state      | what renders          | what the back-end does on entering it                                      |
/// |------------|-----------------------|----------------------------------------------------------------------------|
/// | Starting   | the outage clock      | connects; the server has `AnswerTimeout` to play                           |
/// | Connecting | the outage clock      | connects again, as Starting does                                           |
/// | Playing    | the server's stream   | stops the outage clock                                                     |
/// | Fading     | the server's stream   | nothing: after each block it tells `faded` once the fade out is rendered   |
/// | Draining   | nothing               | has the server play out what it holds, and tells `drained` once it has     |
/// | Closed     | nothing               | lets go of the server                                                      |
/// | Outage     | the outage clock      | lets go of the server; it connects again after `RetryPeriod`               |
/// | GivenUp    | the outage clock      | lets go of the server, and says why: the first start came to nothing       |
///
/// Nothing here waits: the engine thread asks for a close or a reopen and returns, and the server answers later. While
/// the outage clock renders, the app's clock goes on in silence.
class ServerLife {
public:
    using Clock = std::chrono::steady_clock;

    enum class State { Idle, Starting, Connecting, Playing, Fading, Draining, Closed, Outage, GivenUp };
    enum class Renderer { Nobody, OutageClock, Stream };

    /// How long a server that takes the connection has to play, at the start and at every reconnect.
    static constexpr auto AnswerTimeout = std::chrono::seconds(3);
    /// How often a server that went away is asked after.
    static constexpr auto RetryPeriod = std::chrono::milliseconds(400);
    /// A fade takes a few blocks; a stream that renders none in this time has stopped by itself.
    static constexpr auto LongestFade = std::chrono::milliseconds(100);
    /// More than any queue of a stream that plays; a server that has not told by then is not waited for.
    static constexpr auto LongestDrain = std::chrono::milliseconds(300);

    State state() const { return state_; }
    Renderer renderer() const;
    /// When `due` has something to do; `Clock::time_point::max()` when nothing is timed.
    Clock::time_point deadline() const { return deadline_; }
    /// Whether the stream has played since the start: a start that never did is given up on.
    bool hasPlayed() const { return played_; }

    // The events. Each returns whether the state changed.

    /// Opens the connection for the first time.
    bool start(Clock::time_point now);
    /// The streams are ready and the server asks for sound.
    bool ready(Clock::time_point now);
    /// The server, or a stream that cannot go without, went away or refused.
    bool lost(Clock::time_point now);
    /// The timer. Nothing before `deadline()`.
    bool due(Clock::time_point now);
    /// The engine thread: close once the output has faded out and been played.
    bool close(Clock::time_point now);
    /// The audio thread has rendered the fade out.
    bool faded(Clock::time_point now);
    /// The server has played what it held.
    bool drained(Clock::time_point now);
    /// The engine thread: play again, cancelling a close under way.
    bool reopen(Clock::time_point now);

private:
    bool enter(State state, Clock::time_point deadline = Clock::time_point::max());

    State state_ = State::Idle;
    Clock::time_point deadline_ = Clock::time_point::max();
    bool played_ = false;
};

} // namespace audio
