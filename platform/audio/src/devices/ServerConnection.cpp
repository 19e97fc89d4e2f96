#include "devices/ServerConnection.h"

#include "devices/BlockClock.h"
#include "devices/ConsoleLines.h"
#include "devices/Priority.h"
#include "devices/QueuePolicy.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace audio {
namespace {

using Clock = std::chrono::steady_clock;

constexpr pa_usec_t LongestQueue = 20 * PA_USEC_PER_MSEC;
/// How often a server that went away is asked after.
constexpr pa_usec_t RetryPeriod = 400 * PA_USEC_PER_MSEC;
/// How long a connection waits for a server that takes it and does not answer, at the start and at every retry.
constexpr pa_usec_t AnswerTimeout = 3 * PA_USEC_PER_SEC;
/// What the microphone may run ahead of the speakers, in blocks; older input is dropped.
constexpr std::size_t InputBlocks = 8;

double milliseconds(pa_usec_t usec) {
    return static_cast<double>(usec) / PA_USEC_PER_MSEC;
}

/// The loop's thread renders while a stream plays; while there is none, the outage clock renders on a thread of its
/// own and the loop's thread asks after the server. Everything but the constructor, `open` and `queuedSeconds` runs on
/// the loop's thread, or with the loop locked.
class ServerConnection final : public Connection {
public:
    explicit ServerConnection(const Format& format)
        : Connection(format),
          loop_(pa_threaded_mainloop_new()),
          blockBytes_(static_cast<std::size_t>(format.blockSize * format.outputs) * sizeof(float)),
          queue_(QueuePolicy::forNextStream(blockBytes_, longestQueue())),
          left_(static_cast<std::size_t>(format.blockSize)),
          right_(static_cast<std::size_t>(format.blockSize)),
          input_(static_cast<std::size_t>(format.blockSize)),
          interleaved_(static_cast<std::size_t>(format.blockSize * format.outputs)),
          heard_(static_cast<std::size_t>(format.blockSize) * InputBlocks),
          outageClock_(
              std::chrono::round<Clock::duration>(std::chrono::duration<double>(format.blockSize / format.sampleRate)),
              [this] { renderBlock(); }) {
        attributes_ = {.maxlength = static_cast<std::uint32_t>(-1),
                       .tlength = queue_.length(),
                       .prebuf = static_cast<std::uint32_t>(blockBytes_),
                       .minreq = static_cast<std::uint32_t>(blockBytes_ / 4),
                       .fragsize = static_cast<std::uint32_t>(-1)};
    }

    ~ServerConnection() override {
        if (!loop_)
            return;
        pa_threaded_mainloop_lock(loop_);
        outageClock_.stop();
        if (!failed_)
            queue_.keepForNextStream();
        drop();
        if (timer_)
            api()->time_free(timer_);
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    /// Engine thread: connects, and waits until the server plays or cannot.
    bool open(std::string& reason, bool& unanswered) {
        if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
            reason = "the sound server's client did not start";
            return false;
        }
        pa_threaded_mainloop_lock(loop_);
        timer_ = api()->time_new(api(), nullptr, onTimer, this);
        connect();
        while (!failed_ && !(playing_ && (format().inputs == 0 || listening_)))
            pa_threaded_mainloop_wait(loop_);
        opening_ = false;
        api()->time_restart(timer_, nullptr);
        if (failed_) {
            reason = reason_;
            unanswered = unanswered_;
        } else {
            reportLatency();
        }
        pa_threaded_mainloop_unlock(loop_);
        return !failed_;
    }

    double queuedSeconds() const override {
        pa_threaded_mainloop_lock(loop_);
        pa_usec_t latency = 0;
        int negative = 0;
        if (!playing_ || pa_stream_get_latency(playback_, &latency, &negative) < 0 || negative)
            latency = playing_ ? pa_bytes_to_usec(attributes_.tlength, &sampleFormat()) : 0;
        // What is left of the block in hand goes out too before the stream is closed.
        const pa_usec_t carried = playing_ ? pa_bytes_to_usec(carried_, &sampleFormat()) : 0;
        pa_threaded_mainloop_unlock(loop_);
        return static_cast<double>(latency + carried) / PA_USEC_PER_SEC;
    }

private:
    pa_mainloop_api* api() const { return pa_threaded_mainloop_get_api(loop_); }

    std::size_t longestQueue() const {
        const std::size_t frameBytes = static_cast<std::size_t>(format().outputs) * sizeof(float);
        return pa_usec_to_bytes(LongestQueue, &sampleFormat()) / frameBytes * frameBytes;
    }

    const pa_sample_spec& sampleFormat() const {
        static_assert(sizeof(float) == 4);
        sampleFormat_ = {PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(format().sampleRate),
                         static_cast<std::uint8_t>(format().outputs)};
        return sampleFormat_;
    }

    static const timeval* wallClockIn(pa_usec_t usec) {
        static thread_local timeval when;
        pa_gettimeofday(&when);
        pa_timeval_add(&when, usec);
        return &when;
    }

    /// At the start it fails the open; later it goes on in silence and tries again.
    void fail(const char* reason) {
        drop();
        if (opening_) {
            failed_ = true;
            reason_ = reason;
            pa_threaded_mainloop_signal(loop_, 0);
            return;
        }
        if (std::exchange(playing_, false))
            console_.say("korvo: the sound server went away. Korvo goes on in silence and plays again once it is "
                         "back.\n");
        if (!outageClock_.isRunning()) {
            carried_ = 0;
            outageClock_.start();
        }
        api()->time_restart(timer_, wallClockIn(RetryPeriod));
    }

    /// A server that takes the connection and does not answer is given up on after `AnswerTimeout`.
    void connect() {
        context_ = pa_context_new(api(), "Korvo");
        if (!context_) {
            fail("the sound server's client did not start");
            return;
        }
        pa_context_set_state_callback(context_, onContextState, this);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            fail("no sound server answered");
            return;
        }
        if (context_)
            api()->time_restart(timer_, wallClockIn(AnswerTimeout));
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

    void drop() {
        dropStream(record_);
        dropStream(playback_);
        listening_ = false;
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(std::exchange(context_, nullptr));
        }
    }

    static void onContextState(pa_context* context, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY: connection.openStreams(); break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: connection.fail("no sound server answered"); break;
        default: break;
        }
    }

    void openStreams() {
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        playback_ = pa_stream_new(context_, "Pads", &sampleFormat(), nullptr);
        if (!playback_) {
            fail("the sound server refused a stream");
            return;
        }
        pa_stream_set_state_callback(playback_, onStreamState, this);
        pa_stream_set_write_callback(playback_, onWritable, this);
        pa_stream_set_underflow_callback(playback_, onUnderflow, this);
        if (pa_stream_connect_playback(playback_, nullptr, &attributes_, flags, nullptr, nullptr) < 0) {
            fail("the sound server has no output");
            return;
        }
        if (format().inputs == 0)
            return;
        const pa_sample_spec mono{PA_SAMPLE_FLOAT32NE, sampleFormat().rate, 1};
        const pa_buffer_attr heard{.maxlength = static_cast<std::uint32_t>(-1),
                                   .tlength = static_cast<std::uint32_t>(-1),
                                   .prebuf = static_cast<std::uint32_t>(-1),
                                   .minreq = static_cast<std::uint32_t>(-1),
                                   .fragsize = static_cast<std::uint32_t>(format().blockSize * sizeof(float))};
        record_ = pa_stream_new(context_, "Microphone", &mono, nullptr);
        if (record_) {
            pa_stream_set_state_callback(record_, onStreamState, this);
            pa_stream_set_read_callback(record_, onReadable, this);
        }
        if (!record_ || pa_stream_connect_record(record_, nullptr, &heard, flags) < 0)
            fail("the sound server has no microphone");
    }

    static void onStreamState(pa_stream* stream, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        const bool playback = stream == connection.playback_;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (playback)
                connection.play();
            else
                connection.listening_ = true;
            pa_threaded_mainloop_signal(connection.loop_, 0);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            if (playback || connection.opening_)
                connection.fail(playback ? "the sound server has no output" : "the sound server has no microphone");
            else
                connection.dropStream(connection.record_); // The microphone is gone: it hears silence.
            break;
        default: break;
        }
    }

    /// The stream renders from here on, on this thread.
    void play() {
        playing_ = true;
        api()->time_restart(timer_, nullptr);
        queue_.start(Clock::now());
        if (outageClock_.isRunning()) {
            outageClock_.stop();
            carried_ = 0;
            const pa_buffer_attr* got = pa_stream_get_buffer_attr(playback_);
            console_.say("korvo: the sound server is back, with %.1f ms queued.\n",
                         milliseconds(pa_bytes_to_usec(got ? got->tlength : attributes_.tlength, &sampleFormat())));
        }
    }

    /// At the first start the engine thread may wait, and the server tells what is really queued.
    void reportLatency() {
        static bool reported = false;
        if (std::exchange(reported, true))
            return;
        if (pa_operation* update = pa_stream_update_timing_info(playback_, onTimingInfo, this)) {
            while (pa_operation_get_state(update) == PA_OPERATION_RUNNING)
                pa_threaded_mainloop_wait(loop_);
            pa_operation_unref(update);
        }
        pa_usec_t latency = 0;
        int negative = 0;
        if (pa_stream_get_latency(playback_, &latency, &negative) < 0 || negative)
            latency = pa_bytes_to_usec(attributes_.tlength, &sampleFormat());
        console_.say(
            "korvo: sound goes through the sound server in %d-frame blocks, %.1f ms from a block to the output.\n",
            format().blockSize, milliseconds(latency));
    }

    static void onTimingInfo(pa_stream*, int, void* self) {
        pa_threaded_mainloop_signal(static_cast<ServerConnection*>(self)->loop_, 0);
    }

    static void onTimer(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        static_cast<ServerConnection*>(self)->retry();
    }

    /// A connection that has not played by now is given up on; without one, it tries again.
    void retry() {
        if (opening_) {
            unanswered_ = context_ && pa_context_get_state(context_) != PA_CONTEXT_FAILED;
            fail("the sound server did not answer");
            return;
        }
        if (playing_)
            return;
        if (context_) {
            fail("the sound server did not answer");
            return;
        }
        connect();
    }

    /// Hands the server just what it asks for. A block is rendered whenever the last one is used up.
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        if (!std::exchange(connection.askedForPriority_, true))
            askForRealTimePriority();
        if (connection.queue_.shrinkWhenQuiet(Clock::now())) {
            connection.changeQueue(stream);
            if (!std::exchange(connection.shrankReported_, true))
                connection.console_.say(
                    "korvo: the sound has run smoothly for a while, so the sound server now queues %.1f ms.\n",
                    milliseconds(pa_bytes_to_usec(connection.attributes_.tlength, &connection.sampleFormat())));
        }
        while (bytes > 0) {
            if (connection.carried_ == 0) {
                connection.renderBlock();
                connection.carried_ = connection.blockBytes_;
            }
            const std::size_t count = std::min(bytes, connection.carried_);
            const auto* start = reinterpret_cast<const char*>(connection.interleaved_.data()) +
                                (connection.blockBytes_ - connection.carried_);
            pa_stream_write(stream, start, count, nullptr, 0, PA_SEEK_RELATIVE);
            connection.carried_ -= count;
            bytes -= count;
        }
    }

    static void onReadable(pa_stream* stream, std::size_t, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        const void* data = nullptr;
        std::size_t bytes = 0;
        while (pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            // Until the playback stream takes over, the outage clock reads what was heard.
            if (!connection.outageClock_.isRunning()) {
                const auto* samples = static_cast<const float*>(data);
                for (std::size_t index = 0; index < bytes / sizeof(float); ++index)
                    connection.hear(samples ? samples[index] : 0.f);
            }
            pa_stream_drop(stream);
        }
    }

    void hear(float sample) {
        heard_[(heardFrom_ + heardCount_) % heard_.size()] = sample;
        if (heardCount_ < heard_.size())
            ++heardCount_;
        else
            heardFrom_ = (heardFrom_ + 1) % heard_.size();
    }

    /// Underruns lengthen the queue, up to a limit. One line says so.
    static void onUnderflow(pa_stream* stream, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        if (!connection.queue_.underrun(Clock::now()))
            return;
        connection.changeQueue(stream);
        if (!std::exchange(connection.grewReported_, true))
            connection.console_.say(
                "korvo: the sound ran dry, so the sound server now queues %.1f ms. It grows again if it has to.\n",
                milliseconds(pa_bytes_to_usec(connection.attributes_.tlength, &connection.sampleFormat())));
    }

    void changeQueue(pa_stream* stream) {
        attributes_.tlength = queue_.length();
        if (pa_operation* change = pa_stream_set_buffer_attr(stream, &attributes_, nullptr, nullptr))
            pa_operation_unref(change);
    }

    void renderBlock() {
        const auto frames = static_cast<std::size_t>(format().blockSize);
        for (float& sample : input_) {
            sample = heardCount_ > 0 ? heard_[heardFrom_] : 0.f;
            if (heardCount_ > 0) {
                heardFrom_ = (heardFrom_ + 1) % heard_.size();
                --heardCount_;
            }
        }
        const float* inputs[] = {input_.data()};
        float* outputs[] = {left_.data(), right_.data()};
        render(inputs, format().inputs, outputs, format().outputs, format().blockSize);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < format().outputs; ++channel)
                interleaved_[frame * static_cast<std::size_t>(format().outputs) + static_cast<std::size_t>(channel)] =
                    outputs[channel][frame];
        }
    }

    pa_threaded_mainloop* loop_;
    pa_context* context_ = nullptr;
    pa_stream* playback_ = nullptr;
    pa_stream* record_ = nullptr;
    pa_time_event* timer_ = nullptr;
    mutable pa_sample_spec sampleFormat_{};
    pa_buffer_attr attributes_{};
    std::size_t blockBytes_;
    /// What is left of the last block rendered, at the end of `interleaved_`.
    std::size_t carried_ = 0;
    QueuePolicy queue_;
    ConsoleLines console_;

    bool opening_ = true;
    bool failed_ = false;
    bool unanswered_ = false;
    const char* reason_ = "";
    bool playing_ = false;
    bool listening_ = false;
    bool askedForPriority_ = false;
    bool grewReported_ = false;
    bool shrankReported_ = false;

    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> input_;
    std::vector<float> interleaved_;
    std::vector<float> heard_;
    std::size_t heardFrom_ = 0;
    std::size_t heardCount_ = 0;
    /// Declared last, so that it stops before what it renders with goes.
    BlockClock outageClock_;
};

} // namespace

std::unique_ptr<Connection> openSoundServer(const Connection::Format& wanted, std::string& reason, bool& unanswered) {
    Connection::Format format{wanted.sampleRate, wanted.blockSize, std::min(wanted.inputs, 1),
                              std::clamp(wanted.outputs, 1, 2)};
    auto connection = std::make_unique<ServerConnection>(format);
    if (connection->open(reason, unanswered))
        return connection;
    // Without a microphone it still plays, unless the server has not answered at all.
    if (format.inputs == 0 || unanswered)
        return nullptr;
    format.inputs = 0;
    connection = std::make_unique<ServerConnection>(format);
    return connection->open(reason, unanswered) ? std::move(connection) : nullptr;
}

} // namespace audio
