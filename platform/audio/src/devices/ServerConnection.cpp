/*
 * Plays and records through a PulseAudio client, with `ServerLife` deciding what comes next. Calls
 * of `Connection`, the client's callbacks and the one timer each turn into an event on `life_`,
 * and `tell` carries out the state that results and sets the timer again. What is rendered goes
 * out either when the server asks for bytes or, with no stream playing, by the outage clock. The
 * loop's lock guards all of this but `shown_`, which is atomic, and what the outage clock renders
 * with, which `enter` hands over only while that clock is stopped.
 */
#include "devices/ServerConnection.h"

#include "devices/BlockClock.h"
#include "devices/ConsoleLines.h"
#include "devices/MicrophoneRing.h"
#include "devices/Priority.h"
#include "devices/ServerLife.h"
#include "devices/StreamSetup.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

namespace audio {
namespace {

using Clock = ServerLife::Clock;
using State = ServerLife::State;

double milliseconds(double seconds) {
    return seconds * 1000;
}

// Rounded to the nearest tick rather than cut off, so that the period does not come out short each
// time.
Clock::duration blockPeriod(const Connection::Format& format) {
    return std::chrono::round<Clock::duration>(std::chrono::duration<double>(format.blockSize / format.sampleRate));
}

/// The loop's thread renders while a stream plays; otherwise the outage clock renders on a thread of its own and the
/// loop's thread deals with the server. Everything but the constructor and the calls of `Connection` runs on the
/// loop's thread; those lock the loop, and never wait for the server.
class ServerConnection final : public Connection {
public:
    ServerConnection(const Format& format, StartOutcome outcome)
        : Connection(format),
          loop_(pa_threaded_mainloop_new()),
          setup_(format),
          heard_(static_cast<std::size_t>(format.blockSize)),
          input_(static_cast<std::size_t>(format.blockSize)),
          outcome_(std::move(outcome)),
          outageClock_(blockPeriod(format), [this] { renderBlock(); }) {}

    ~ServerConnection() override {
        if (!loop_)
            return;
        // The lock keeps callbacks out while the streams go. It has to be released before the loop
        // is stopped: stopping waits for the loop's thread, which may itself be waiting for the
        // lock.
        pa_threaded_mainloop_lock(loop_);
        // `renderBlock` takes no loop lock, so the clock can be stopped here with the lock held.
        outageClock_.stop();
        if (life_.hasPlayed())
            setup_.queue().keepForNextStream();
        drop();
        if (timer_)
            api()->time_free(timer_);
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    /// Engine thread: connects, and waits only until a server has taken the connection or none has.
    bool open(std::string& reason) {
        if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
            reason = "the sound server's client did not start";
            return false;
        }
        pa_threaded_mainloop_lock(loop_);
        // Made without a time, so it does not fire until `tell` sets one. It has to exist before
        // the first `tell`, which restarts it.
        timer_ = api()->time_new(api(), nullptr, onTimer, this);
        openingHere_ = true;
        // A connection that fails at once has already gone from `Starting` to `GivenUp` when this
        // returns, and the loop below does not wait at all.
        tell(life_.start(Clock::now()));
        // Waiting releases the lock, so that the loop's thread can run its callbacks; the signals
        // in `enter` and `onContextState` end each wait. Both conditions are checked again, since
        // a signal only says that something changed.
        while (life_.state() == State::Starting && !taken())
            pa_threaded_mainloop_wait(loop_);
        openingHere_ = false;
        const bool refused = life_.state() == State::GivenUp;
        if (refused)
            reason = reason_;
        pa_threaded_mainloop_unlock(loop_);
        return !refused;
    }

    void closeOnceFaded(Faded faded) override {
        pa_threaded_mainloop_lock(loop_);
        // The watch is set before the state changes, under one lock, so that the stream's
        // callbacks do not see a close without it.
        watchFade(std::move(faded));
        tell(life_.close(Clock::now()));
        pa_threaded_mainloop_unlock(loop_);
    }

    void reopen() override {
        pa_threaded_mainloop_lock(loop_);
        tell(life_.reopen(Clock::now()));
        pa_threaded_mainloop_unlock(loop_);
    }

    bool isClosed() const override { return shown_ == State::Closed; }

    void finishClosing(std::chrono::milliseconds bound) override {
        // Polls the atomic without the lock, so the loop stays free to finish the fade and the
        // drain. When the bound runs out it returns with the close still under way, and a bound of
        // zero returns at once.
        const auto giveUp = Clock::now() + bound;
        while ((shown_ == State::Fading || shown_ == State::Draining) && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    double queuedSeconds() const override {
        pa_threaded_mainloop_lock(loop_);
        double seconds = 0;
        // Outside `Playing` and `Fading` no stream takes blocks, and the answer is zero, also
        // while the server drains.
        if (life_.renderer() == ServerLife::Renderer::Stream) {
            pa_usec_t latency = 0;
            int negative = 0;
            // Until the first timing information arrives the latency call fails, and the full
            // length asked of the queue stands in for it. A negative latency is treated the same
            // way. With 12,000 µs reported, the server's part is 0.012 s.
            seconds = pa_stream_get_latency(playback_, &latency, &negative) == 0 && !negative
                          ? static_cast<double>(latency) / PA_USEC_PER_SEC
                          : setup_.seconds(setup_.queue().length());
            // What is left of the block in hand goes out too before the stream is closed.
            seconds += setup_.seconds(setup_.carriedBytes());
        }
        pa_threaded_mainloop_unlock(loop_);
        return seconds;
    }

private:
    pa_mainloop_api* api() const { return pa_threaded_mainloop_get_api(loop_); }

    pa_sample_spec sampleFormat() const {
        static_assert(sizeof(float) == 4);
        // The cast to eight bits loses nothing: `openSoundServer` limits the outputs to one or
        // two.
        return {PA_SAMPLE_FLOAT32NE, setup_.rate(), static_cast<std::uint8_t>(format().outputs)};
    }

    /// Whether a server has taken the connection, or the attempt is over.
    bool taken() const {
        if (!context_)
            return true;
        // A context that is past connecting may still be authorizing or naming itself, which is
        // enough for `open` to return. A failed one counts too, since waiting longer would not
        // help.
        const pa_context_state_t state = pa_context_get_state(context_);
        return state != PA_CONTEXT_UNCONNECTED && state != PA_CONTEXT_CONNECTING;
    }

    /// Acts on an event's change of state, and sets the timer for the state's deadline either way.
    void tell(bool changed) {
        // The state last acted on becomes `previous`, and the new one is stored before `enter`
        // runs, because `enter` can come back here. If `connect` fails on `Connecting`, the inner
        // call sees `Connecting` as the previous state and `Outage` as the new one.
        if (changed)
            enter(std::exchange(shownBefore_, life_.state()));
        // Read after `enter`, so that an outer call sets the timer for the state an inner call
        // ended in, not for the one it started with.
        const Clock::time_point deadline = life_.deadline();
        if (deadline == Clock::time_point::max()) {
            api()->time_restart(timer_, nullptr);
            return;
        }
        // The client's timer wants a wall clock time, so the time left is added to the present
        // one. A deadline already past gives zero, and the timer fires at the next turn of the
        // loop. Rounding up keeps it from firing early: 300.4 µs left become 301.
        const auto wait = std::max(deadline - Clock::now(), Clock::duration::zero());
        timeval when;
        pa_gettimeofday(&when);
        pa_timeval_add(&when, static_cast<pa_usec_t>(std::chrono::ceil<std::chrono::microseconds>(wait).count()));
        api()->time_restart(timer_, &when);
    }

    /// What each state does, from `previous`.
    void enter(State previous) {
        const State state = life_.state();
        shown_ = state;
        const bool clockRenders = life_.renderer() == ServerLife::Renderer::OutageClock;
        // Only a change between the clock and anything else passes here. From `Playing` through
        // `Fading` to `Draining` and back the clock stays off, so the rest of a block in hand
        // survives a reopen.
        if (clockRenders != outageClock_.isRunning()) {
            // A running clock uses the block and the microphone's ring on its own thread, so it
            // stops before they are cleared, and a new one starts only afterwards.
            if (!clockRenders)
                outageClock_.stop();
            // The block in hand, and what was heard, belonged to the renderer that stopped.
            setup_.dropCarried();
            heard_.clear();
            if (clockRenders)
                outageClock_.start();
        }
        bool refused = false;
        switch (state) {
        case State::Idle: break;
        case State::Starting:
        case State::Connecting:
            // An attempt begins with nothing left of the last one, and with both ready flags down.
            drop();
            refused = !connect();
            break;
        case State::Playing: play(previous); break;
        case State::Fading: break;
        case State::Draining: drain(); break;
        case State::Closed:
            drop();
            setup_.queue().keepForNextStream();
            break;
        case State::Outage:
            drop();
            // Failed attempts arrive here from `Connecting` and stay quiet, so an outage is
            // announced once however many retries it takes.
            if (previous == State::Playing) {
                wentAway_ = true;
                console_.say("korvo: the sound server went away. Korvo goes on in silence and plays again once it is "
                             "back.\n");
            }
            break;
        case State::GivenUp:
            drop();
            // While `open` waits, it returns the reason to its caller itself, and the callback is
            // not used for the same failure.
            if (!openingHere_)
                tellOutcome(reason_);
            break;
        }
        // `open` may be waiting for this state to change.
        pa_threaded_mainloop_signal(loop_, 0);
        // Reported only after the work of this state is done, as the nested `tell` enters another.
        // A first start ends in `GivenUp`, a later attempt in `Outage` with a retry ahead.
        if (refused)
            tell(life_.lost(Clock::now()));
    }

    // The callback is emptied before it is called, so the first outcome is the only one told:
    // playing again after an outage or a reopen finds it empty.
    void tellOutcome(const char* failure) {
        if (outcome_)
            std::exchange(outcome_, nullptr)(failure, unanswered_);
    }

    /// The stream renders from here on, on this thread.
    void play(State previous) {
        setup_.queue().start(Clock::now());
        if (previous == State::Draining) {
            // Cancelled first, so that the end of the old drain does not close a stream that plays
            // again.
            cancelDrain();
            // What the server asked for while it drained is still to be written.
            const std::size_t asked = pa_stream_writable_size(playback_);
            if (asked != static_cast<std::size_t>(-1) && asked > 0)
                onWritable(playback_, asked, this);
            return;
        }
        // The stream kept rendering through the fade, so there is nothing to start again.
        if (previous == State::Fading)
            return;
        tellOutcome(nullptr);
        if (std::exchange(wentAway_, false)) {
            // What the server granted, which can differ from what was asked for.
            const pa_buffer_attr* got = pa_stream_get_buffer_attr(playback_);
            console_.say("korvo: the sound server is back, with %.1f ms queued.\n",
                         milliseconds(setup_.seconds(got ? got->tlength : setup_.queue().length())));
        }
        reportLatency();
    }

    /// The server tells what is really queued, once in the process; nothing waits for its answer.
    void reportLatency() {
        // Shared by all connections of the process; the exchange lets just one of them through.
        static std::atomic<bool> reported = false;
        if (reported.exchange(true))
            return;
        // Releasing the operation gives up only the handle; the request goes on and `onTimingInfo`
        // still runs.
        if (pa_operation* update = pa_stream_update_timing_info(playback_, onTimingInfo, this))
            pa_operation_unref(update);
    }

    static void onTimingInfo(pa_stream* stream, int success, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        pa_usec_t latency = 0;
        int negative = 0;
        const double seconds = success && pa_stream_get_latency(stream, &latency, &negative) == 0 && !negative
                                   ? static_cast<double>(latency) / PA_USEC_PER_SEC
                                   : connection.setup_.seconds(connection.setup_.queue().length());
        connection.console_.say(
            "korvo: sound goes through the sound server in %d-frame blocks, %.1f ms from a block to the output.\n",
            connection.format().blockSize, milliseconds(seconds));
    }

    void drain() {
        // Without an operation no callback would come, so the drain counts as done at once, and
        // the connection closes now instead of at the deadline.
        drain_ = pa_stream_drain(playback_, onDrained, this);
        if (!drain_)
            tell(life_.drained(Clock::now()));
    }

    static void onDrained(pa_stream*, int, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        // Released and nulled before `tell`, which enters `Closed` and calls `drop`; that would
        // otherwise cancel the finished operation.
        if (connection.drain_)
            pa_operation_unref(std::exchange(connection.drain_, nullptr));
        connection.tell(connection.life_.drained(Clock::now()));
    }

    /// A server that takes the connection and does not answer is given up on at the state's deadline. False when the
    /// attempt failed at once.
    bool connect() {
        context_ = pa_context_new(api(), "Korvo");
        if (!context_) {
            reason_ = "the sound server's client did not start";
            return false;
        }
        pa_context_set_state_callback(context_, onContextState, this);
        // A server that is not running is not launched by this call: it counts as absent, and the
        // retries find it once something else starts it.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            reason_ = "no sound server answered";
            return false;
        }
        return true;
    }

    // Callbacks come off first: disconnecting ends the stream, and `onStreamState` would take that
    // for a lost output or microphone. The reference to the pointer leaves the member null, so
    // dropping twice does nothing.
    static void dropStream(pa_stream*& stream) {
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(std::exchange(stream, nullptr));
    }

    void cancelDrain() {
        if (!drain_)
            return;
        pa_operation_cancel(drain_);
        pa_operation_unref(std::exchange(drain_, nullptr));
    }

    // Can be called in any state, with any part missing. The drain and the streams go before the
    // context they belong to, and the context's callback comes off before it is disconnected, so
    // that letting go is not reported as a loss.
    void drop() {
        cancelDrain();
        dropStream(record_);
        dropStream(playback_);
        playbackReady_ = false;
        microphoneSettled_ = false;
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(std::exchange(context_, nullptr));
        }
    }

    /// Of the context, or a stream it cannot go without.
    void lost(const char* reason) {
        // Set before `tell`, because entering `GivenUp` reads it.
        reason_ = reason;
        tell(life_.lost(Clock::now()));
    }

    static void onContextState(pa_context* context, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY: connection.openStreams(); break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: connection.lost("no sound server answered"); break;
        default: break;
        }
        // `taken` looks at the context's own state, which can move on while the state of `life_`
        // stays the same, so `open` is woken for each change.
        pa_threaded_mainloop_signal(connection.loop_, 0);
    }

    void openStreams() {
        // The first flag has the server fit its whole latency to the length asked for, the second
        // keeps timing information fresh, which lets `queuedSeconds` read a latency without a
        // round trip.
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        const pa_sample_spec spec = sampleFormat();
        playback_ = pa_stream_new(context_, "Drums", &spec, nullptr);
        if (!playback_) {
            lost("the sound server refused a stream");
            return;
        }
        pa_stream_set_state_callback(playback_, onStreamState, this);
        pa_stream_set_write_callback(playback_, onWritable, this);
        pa_stream_set_underflow_callback(playback_, onUnderflow, this);
        // The largest value leaves a field to the server. The attributes are kept, as
        // `changeQueue` sends them all again with only the target length changed.
        attributes_ = {.maxlength = static_cast<std::uint32_t>(-1),
                       .tlength = setup_.queue().length(),
                       .prebuf = setup_.prebufferBytes(),
                       .minreq = setup_.requestBytes(),
                       .fragsize = static_cast<std::uint32_t>(-1)};
        if (pa_stream_connect_playback(playback_, nullptr, &attributes_, flags, nullptr, nullptr) < 0) {
            lost("the sound server has no output");
            return;
        }
        if (format().inputs == 0)
            return;
        const pa_sample_spec mono{PA_SAMPLE_FLOAT32NE, setup_.rate(), 1};
        const pa_buffer_attr heard{.maxlength = static_cast<std::uint32_t>(-1),
                                   .tlength = static_cast<std::uint32_t>(-1),
                                   .prebuf = static_cast<std::uint32_t>(-1),
                                   .minreq = static_cast<std::uint32_t>(-1),
                                   .fragsize = setup_.microphoneBytes()};
        record_ = pa_stream_new(context_, "Microphone", &mono, nullptr);
        if (record_) {
            pa_stream_set_state_callback(record_, onStreamState, this);
            pa_stream_set_read_callback(record_, onReadable, this);
        }
        // No microphone is not a failed start: it counts as settled, and playing waits for the
        // output alone.
        if (!record_ || pa_stream_connect_record(record_, nullptr, &heard, flags) < 0)
            microphoneGone();
    }

    /// The microphone hears silence from here on; the speakers play on.
    void microphoneGone() {
        dropStream(record_);
        microphoneSettled_ = true;
        playIfReady();
    }

    void playIfReady() {
        // Both streams report here in either order, and the last one starts the playing. A
        // microphone that fails later comes through as well, but `ready` refuses it once playing
        // has begun.
        if (playbackReady_ && (format().inputs == 0 || microphoneSettled_))
            tell(life_.ready(Clock::now()));
    }

    static void onStreamState(pa_stream* stream, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        const bool playback = stream == connection.playback_;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            (playback ? connection.playbackReady_ : connection.microphoneSettled_) = true;
            connection.playIfReady();
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            if (playback)
                connection.lost("the sound server has no output");
            else
                connection.microphoneGone();
            break;
        default: break;
        }
    }

    static void onTimer(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        const State before = connection.life_.state();
        // The reason and the flag are set before `due`, which may enter `GivenUp` and tell the
        // outcome with them. A context that has not failed by the deadline is one that was left
        // without an answer.
        if (before == State::Starting || before == State::Connecting) {
            connection.unanswered_ =
                connection.context_ && pa_context_get_state(connection.context_) != PA_CONTEXT_FAILED;
            connection.reason_ = "the sound server did not answer";
        }
        connection.tell(connection.life_.due(Clock::now()));
    }

    /// Hands the server just what it asks for. A block is rendered whenever the last one is used up; none once the fade
    /// before a close has been rendered.
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        // During a drain nothing more may be written, or the drain would not end with the faded
        // block.
        if (connection.life_.renderer() != ServerLife::Renderer::Stream)
            return;
        // The priority belongs to the thread that runs this, so it is asked for here and not where
        // the loop is made. `play` can call this on the thread of `reopen`, but only after a
        // drain, and by then the flag is set.
        if (!std::exchange(connection.askedForPriority_, true))
            askForRealTimePriority();
        if (connection.setup_.queue().shrinkWhenQuiet(Clock::now())) {
            connection.changeQueue(stream);
            if (!std::exchange(connection.shrankReported_, true))
                connection.console_.say(
                    "korvo: the sound has run smoothly for a while, so the sound server now queues %.1f ms.\n",
                    milliseconds(connection.setup_.seconds(connection.attributes_.tlength)));
        }
        bool faded = false;
        connection.setup_.feed(
            bytes,
            [&] {
                // Returning false ends the feeding with this block as the last. The state is
                // checked too, so that a finished fade counts only while the close is still
                // wanted.
                faded = connection.renderBlock() && connection.life_.state() == State::Fading;
                return !faded;
            },
            [stream](const char* data, std::size_t count) {
                // With no release function given, the client copies the bytes, so the block can be
                // rendered over afterwards.
                pa_stream_write(stream, data, count, nullptr, 0, PA_SEEK_RELATIVE);
            });
        // After the faded block has been written, so that the server plays it before it says it has drained.
        if (faded)
            connection.tell(connection.life_.faded(Clock::now()));
    }

    static void onReadable(pa_stream* stream, std::size_t, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        const void* data = nullptr;
        std::size_t bytes = 0;
        // Reads until the client has nothing left. Each piece is dropped even when the clock
        // renders, so that old sound does not pile up and reach the microphone's ring later.
        while (pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            // The outage clock renders on a thread of its own, and hears silence.
            if (connection.life_.renderer() == ServerLife::Renderer::Stream) {
                // A null pointer with a size is a hole in the recording. It is filled with as much
                // silence, to keep the timing: 2048 bytes stand for 512 samples.
                if (data)
                    connection.heard_.hear({static_cast<const float*>(data), bytes / sizeof(float)});
                else
                    connection.heard_.hearSilence(bytes / sizeof(float));
            }
            pa_stream_drop(stream);
        }
    }

    /// Underruns lengthen the queue, up to a limit. One line says so.
    static void onUnderflow(pa_stream* stream, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        // A stream that drains runs dry on purpose.
        if (connection.life_.state() == State::Draining || !connection.setup_.queue().underrun(Clock::now()))
            return;
        connection.changeQueue(stream);
        if (!std::exchange(connection.grewReported_, true))
            connection.console_.say(
                "korvo: the sound ran dry, so the sound server now queues %.1f ms. It grows again if it has to.\n",
                milliseconds(connection.setup_.seconds(connection.attributes_.tlength)));
    }

    void changeQueue(pa_stream* stream) {
        attributes_.tlength = setup_.queue().length();
        // Nothing waits for the server to agree, so the lines that follow a change give the length
        // asked for, not the one granted.
        if (pa_operation* change = pa_stream_set_buffer_attr(stream, &attributes_, nullptr, nullptr))
            pa_operation_unref(change);
    }

    /// Returns whether a close waits and the fade out has been rendered.
    bool renderBlock() {
        // Runs on whichever side renders now, the stream's callback or the outage clock, and takes
        // no loop lock. The clock ignores the result, since a close without a stream skips the
        // fade.
        heard_.take(input_);
        const float* inputs[] = {input_.data()};
        return render(inputs, format().inputs, setup_.outputs(), format().outputs, format().blockSize);
    }

    pa_threaded_mainloop* loop_;
    pa_context* context_ = nullptr;
    pa_stream* playback_ = nullptr;
    pa_stream* record_ = nullptr;
    // Set only while a drain is under way; owned here until `onDrained` or `cancelDrain` releases
    // it.
    pa_operation* drain_ = nullptr;
    pa_time_event* timer_ = nullptr;
    pa_buffer_attr attributes_{};
    StreamSetup setup_;
    MicrophoneRing heard_;
    std::vector<float> input_;
    ConsoleLines console_;

    ServerLife life_;
    /// What `life_` says, for the engine thread's questions.
    std::atomic<State> shown_ = State::Idle;
    // The state `tell` last acted on, from which the next change gets its `previous`.
    State shownBefore_ = State::Idle;
    StartOutcome outcome_;
    /// Whether `open` still waits: a start refused by then is its answer.
    bool openingHere_ = false;
    // Points to string literals, so it needs no owner and stays valid when handed to the outcome.
    const char* reason_ = "";
    bool unanswered_ = false;
    bool playbackReady_ = false;
    bool microphoneSettled_ = false;
    bool wentAway_ = false;
    bool askedForPriority_ = false;
    bool grewReported_ = false;
    bool shrankReported_ = false;

    /// Declared last, so that it stops before what it renders with goes.
    BlockClock outageClock_;
};

} // namespace

std::unique_ptr<Connection> openSoundServer(const Connection::Format& wanted, std::string& reason,
                                            StartOutcome outcome) {
    // The connection handles one microphone channel and one or two outputs, whatever is wanted: 4
    // inputs and 6 outputs become 1 and 2, and 0 outputs become 1.
    const Connection::Format format{wanted.sampleRate, wanted.blockSize, std::min(wanted.inputs, 1),
                                    std::clamp(wanted.outputs, 1, 2)};
    auto connection = std::make_unique<ServerConnection>(format, std::move(outcome));
    if (!connection->open(reason))
        return nullptr;
    return connection;
}

} // namespace audio
