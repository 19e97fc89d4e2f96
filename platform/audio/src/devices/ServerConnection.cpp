#include "devices/ServerConnection.h"

#include "devices/Priority.h"
#include "devices/ServerBackEnd.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <utility>

namespace audio {
namespace {

using Clock = ServerLife::Clock;
using State = ServerLife::State;

double milliseconds(double seconds) {
    return seconds * 1000;
}

/// The loop's thread renders while a stream plays; otherwise the outage clock renders on a thread of its own and the
/// loop's thread deals with the server. Everything but the constructor and the calls of `Connection` runs on the
/// loop's thread; those lock the loop, and never wait for the server.
class ServerConnection final : public ServerBackEnd {
public:
    ServerConnection(const Format& format, StartOutcome outcome)
        : ServerBackEnd(format, std::move(outcome)), loop_(pa_threaded_mainloop_new()) {}

    ~ServerConnection() override {
        if (!loop_)
            return;
        pa_threaded_mainloop_lock(loop_);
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
        timer_ = api()->time_new(api(), nullptr, onTimer, this);
        openingHere_ = true;
        tell(life_.start(Clock::now()));
        while (life_.state() == State::Starting && !taken())
            pa_threaded_mainloop_wait(loop_);
        openingHere_ = false;
        const bool refused = life_.state() == State::GivenUp;
        if (refused)
            reason = reason_;
        pa_threaded_mainloop_unlock(loop_);
        return !refused;
    }

private:
    void lockLoop() const override { pa_threaded_mainloop_lock(loop_); }
    void unlockLoop() const override { pa_threaded_mainloop_unlock(loop_); }

    double serverSeconds() const override {
        pa_usec_t latency = 0;
        int negative = 0;
        return pa_stream_get_latency(playback_, &latency, &negative) == 0 && !negative
                   ? static_cast<double>(latency) / PA_USEC_PER_SEC
                   : setup_.seconds(setup_.queue().length());
    }

    pa_mainloop_api* api() const { return pa_threaded_mainloop_get_api(loop_); }

    pa_sample_spec sampleFormat() const {
        static_assert(sizeof(float) == 4);
        return {PA_SAMPLE_FLOAT32NE, setup_.rate(), static_cast<std::uint8_t>(format().outputs)};
    }

    /// Whether a server has taken the connection, or the attempt is over.
    bool taken() const {
        if (!context_)
            return true;
        const pa_context_state_t state = pa_context_get_state(context_);
        return state != PA_CONTEXT_UNCONNECTED && state != PA_CONTEXT_CONNECTING;
    }

    void setTimer(Clock::time_point deadline) override {
        if (deadline == Clock::time_point::max()) {
            api()->time_restart(timer_, nullptr);
            return;
        }
        const auto wait = std::max(deadline - Clock::now(), Clock::duration::zero());
        timeval when;
        pa_gettimeofday(&when);
        pa_timeval_add(&when, static_cast<pa_usec_t>(std::chrono::ceil<std::chrono::microseconds>(wait).count()));
        api()->time_restart(timer_, &when);
    }

    const char* wentAwayLine() const override {
        return "korvo: the sound server went away. Korvo goes on in silence and plays again once it is back.\n";
    }

    void entered(State state) override {
        if (state == State::Closed)
            setup_.queue().keepForNextStream();
        pa_threaded_mainloop_signal(loop_, 0);
    }

    /// The stream renders from here on, on this thread.
    void play(State previous) override {
        setup_.queue().start(Clock::now());
        if (previous == State::Draining) {
            cancelDrain();
            // What the server asked for while it drained is still to be written.
            const std::size_t asked = pa_stream_writable_size(playback_);
            if (asked != static_cast<std::size_t>(-1) && asked > 0)
                onWritable(playback_, asked, this);
            return;
        }
        if (previous == State::Fading)
            return;
        tellOutcome(nullptr);
        if (std::exchange(wentAway_, false)) {
            const pa_buffer_attr* got = pa_stream_get_buffer_attr(playback_);
            console_.say("korvo: the sound server is back, with %.1f ms queued.\n",
                         milliseconds(setup_.seconds(got ? got->tlength : setup_.queue().length())));
        }
        reportLatency();
    }

    /// The server tells what is really queued, once in the process; nothing waits for its answer.
    void reportLatency() {
        static std::atomic<bool> reported = false;
        if (reported.exchange(true))
            return;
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

    void drain() override {
        drain_ = pa_stream_drain(playback_, onDrained, this);
        if (!drain_)
            tell(life_.drained(Clock::now()));
    }

    static void onDrained(pa_stream*, int, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        if (connection.drain_)
            pa_operation_unref(std::exchange(connection.drain_, nullptr));
        connection.tell(connection.life_.drained(Clock::now()));
    }

    /// A server that takes the connection and does not answer is given up on at the state's deadline. False when the
    /// attempt failed at once.
    bool connect() override {
        context_ = pa_context_new(api(), "Korvo");
        if (!context_) {
            reason_ = "the sound server's client did not start";
            return false;
        }
        pa_context_set_state_callback(context_, onContextState, this);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            reason_ = "no sound server answered";
            return false;
        }
        return true;
    }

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

    void drop() override {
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
        pa_threaded_mainloop_signal(connection.loop_, 0);
    }

    void openStreams() {
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        const pa_sample_spec spec = sampleFormat();
        playback_ = pa_stream_new(context_, "Pads", &spec, nullptr);
        if (!playback_) {
            lost("the sound server refused a stream");
            return;
        }
        pa_stream_set_state_callback(playback_, onStreamState, this);
        pa_stream_set_write_callback(playback_, onWritable, this);
        pa_stream_set_underflow_callback(playback_, onUnderflow, this);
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
        if (!record_ || pa_stream_connect_record(record_, nullptr, &heard, flags) < 0)
            microphoneGone();
    }

    /// The microphone hears silence from here on; the speakers play on.
    void microphoneGone() {
        dropStream(record_);
        microphoneSettled_ = true;
        playIfReady();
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
        connection.timerFell(connection.context_ && pa_context_get_state(connection.context_) != PA_CONTEXT_FAILED,
                             "the sound server did not answer");
    }

    /// Hands the server just what it asks for. A block is rendered whenever the last one is used up; none once the fade
    /// before a close has been rendered.
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        if (connection.life_.renderer() != ServerLife::Renderer::Stream)
            return;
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
                faded = connection.renderBlock() && connection.life_.state() == State::Fading;
                return !faded;
            },
            [stream](const char* data, std::size_t count) {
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
        while (pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            // The outage clock renders on a thread of its own, and hears silence.
            if (connection.life_.renderer() == ServerLife::Renderer::Stream) {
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
        if (pa_operation* change = pa_stream_set_buffer_attr(stream, &attributes_, nullptr, nullptr))
            pa_operation_unref(change);
    }

    pa_threaded_mainloop* loop_;
    pa_context* context_ = nullptr;
    pa_stream* playback_ = nullptr;
    pa_stream* record_ = nullptr;
    pa_operation* drain_ = nullptr;
    pa_time_event* timer_ = nullptr;
    pa_buffer_attr attributes_{};
    bool grewReported_ = false;
    bool shrankReported_ = false;
};

} // namespace

std::unique_ptr<Connection> openSoundServer(const Connection::Format& wanted, std::string& reason,
                                            StartOutcome outcome) {
    const Connection::Format format{wanted.sampleRate, wanted.blockSize, std::min(wanted.inputs, 1),
                                    std::clamp(wanted.outputs, 1, 2)};
    auto connection = std::make_unique<ServerConnection>(format, std::move(outcome));
    if (!connection->open(reason))
        return nullptr;
    return connection;
}

} // namespace audio
