#include "devices/PipeWireConnection.h"

#include "devices/BlockClock.h"
#include "devices/ConsoleLines.h"
#include "devices/Priority.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace audio {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How often a daemon that went away is asked after.
constexpr auto RetryPeriod = 400ms;
/// How long a connection waits for a daemon that takes it and does not answer, at the start and at every retry.
constexpr auto AnswerTimeout = 3s;
/// How long after the first start the line on the latency is written, once the graph has run a few cycles.
constexpr auto LatencyReportDelay = 250ms;
/// What the microphone may run ahead of the speakers, in blocks; older input is dropped.
constexpr std::size_t InputBlocks = 8;

void initialiseClient() {
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

timespec relative(std::chrono::nanoseconds delay) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((delay - seconds).count())};
}

double milliseconds(double seconds) {
    return seconds * 1000;
}

/// The connection's life. `Opening` ends in `Playing` or `Failed`, and only while the engine thread waits in `open`;
/// from then on `Playing` and `Outage` alternate as the daemon goes and comes back. In `Outage` the outage clock
/// renders and the retry timer either asks for the daemon again (no core) or gives up on one that took the connection
/// and did not answer (a core).
enum class State { Opening, Playing, Outage, Failed };

/// The loop's thread runs the connection's life; the daemon's real-time thread renders while the stream plays, and the
/// outage clock renders on a thread of its own while it does not. Everything but the constructor, `open` and
/// `queuedSeconds` runs on the loop's thread, or with the loop locked; `blockLock_` keeps the two renderers apart.
class PipeWireConnection final : public Connection {
public:
    explicit PipeWireConnection(const Format& format)
        : Connection(format),
          loop_((initialiseClient(), pw_thread_loop_new("korvo-sound", nullptr))),
          context_(loop_ ? pw_context_new(pw_thread_loop_get_loop(loop_), nullptr, 0) : nullptr),
          frameBytes_(static_cast<std::size_t>(format.outputs) * sizeof(float)),
          left_(static_cast<std::size_t>(format.blockSize)),
          right_(static_cast<std::size_t>(format.blockSize)),
          input_(static_cast<std::size_t>(format.blockSize)),
          interleaved_(static_cast<std::size_t>(format.blockSize * format.outputs)),
          heard_(static_cast<std::size_t>(format.blockSize) * InputBlocks),
          outageClock_(
              std::chrono::round<Clock::duration>(std::chrono::duration<double>(format.blockSize / format.sampleRate)),
              [this] {
                  const std::lock_guard lock(blockLock_);
                  renderBlock();
              }) {}

    ~PipeWireConnection() override {
        if (!loop_)
            return;
        pw_thread_loop_lock(loop_);
        outageClock_.stop();
        drop();
        for (spa_source* source : {timer_, lostEvent_, reportTimer_}) {
            if (source)
                pw_loop_destroy_source(loop(), source);
        }
        pw_thread_loop_unlock(loop_);
        pw_thread_loop_stop(loop_);
        if (context_)
            pw_context_destroy(context_);
        pw_thread_loop_destroy(loop_);
    }

    /// Engine thread: connects, and waits until the daemon plays or cannot. `absent` when no daemon runs at all.
    bool open(std::string& reason, bool& unanswered, bool& absent) {
        if (!loop_ || !context_ || pw_thread_loop_start(loop_) < 0) {
            reason = "PipeWire's client did not start";
            return false;
        }
        pw_thread_loop_lock(loop_);
        timer_ = pw_loop_add_timer(loop(), onTimer, this);
        reportTimer_ = pw_loop_add_timer(loop(), onReportTimer, this);
        lostEvent_ = pw_loop_add_event(loop(), onLost, this);
        if (!connect()) {
            absent = true;
            state_ = State::Failed;
        }
        while (state_ == State::Opening)
            pw_thread_loop_wait(loop_);
        if (state_ == State::Failed) {
            reason = reason_;
            unanswered = unanswered_;
        }
        pw_thread_loop_unlock(loop_);
        return state_ != State::Failed;
    }

    double queuedSeconds() const override {
        pw_thread_loop_lock(loop_);
        const bool playing = state_ == State::Playing;
        double seconds = 0;
        pw_time time{};
        if (playing && pw_stream_get_time_n(playback_.stream, &time, sizeof time) == 0 && time.rate.denom > 0) {
            seconds = static_cast<double>(std::max<std::int64_t>(time.delay, 0)) * time.rate.num / time.rate.denom +
                      static_cast<double>(time.buffered + time.queued) / format().sampleRate;
        }
        pw_thread_loop_unlock(loop_);
        if (!playing)
            return 0;
        // What is left of the block in hand goes out too before the stream is closed.
        const std::lock_guard lock(blockLock_);
        return seconds + static_cast<double>(carried_ / frameBytes_) / format().sampleRate;
    }

private:
    /// A stream of the connection, and who gets its events.
    struct Stream {
        PipeWireConnection* owner = nullptr;
        pw_stream* stream = nullptr;
        spa_hook listener{};
        bool ready = false;
    };

    pw_loop* loop() const { return pw_thread_loop_get_loop(loop_); }

    void arm(spa_source* timer, std::chrono::nanoseconds delay) {
        timespec value = relative(std::max<std::chrono::nanoseconds>(delay, 1ns));
        pw_loop_update_timer(loop(), timer, &value, nullptr, false);
    }

    void disarm(spa_source* timer) {
        timespec never{};
        pw_loop_update_timer(loop(), timer, &never, nullptr, false);
    }

    /// Every change of state is made here.
    void enter(State next) {
        const State was = std::exchange(state_, next);
        switch (next) {
        case State::Playing:
            disarm(timer_);
            if (was == State::Outage) {
                outageClock_.stop();
                carried_ = 0;
                console_.say("korvo: PipeWire is back, with %d frames to a block.\n", format().blockSize);
            } else if (!std::exchange(reportedLatency_, true)) {
                arm(reportTimer_, LatencyReportDelay);
            }
            rendersFromStream_ = true;
            break;
        case State::Outage:
            rendersFromStream_ = false;
            if (was == State::Playing)
                console_.say("korvo: PipeWire went away. Korvo goes on in silence and plays again once it is back.\n");
            if (!outageClock_.isRunning()) {
                {
                    const std::lock_guard lock(blockLock_);
                    carried_ = 0;
                }
                outageClock_.start();
            }
            arm(timer_, RetryPeriod);
            break;
        case State::Failed:
        case State::Opening: break;
        }
        if (was == State::Opening)
            pw_thread_loop_signal(loop_, false);
    }

    /// At the start it fails the open; later it goes on in silence and tries again.
    void fail(const char* reason) {
        drop();
        if (state_ == State::Opening) {
            reason_ = reason;
            enter(State::Failed);
        } else if (state_ != State::Failed) {
            enter(State::Outage);
        }
    }

    /// False when no daemon takes the connection. One that takes it has `AnswerTimeout` to play.
    bool connect() {
        core_ = pw_context_connect(context_, nullptr, 0);
        if (!core_)
            return false;
        answered_ = false;
        static const pw_core_events events{.version = PW_VERSION_CORE_EVENTS, .info = onCoreInfo, .error = onCoreError};
        pw_core_add_listener(core_, &coreListener_, &events, this);
        arm(timer_, AnswerTimeout);
        if (!openStream(playback_, PW_DIRECTION_OUTPUT, format().outputs))
            fail("PipeWire refused a stream");
        else if (format().inputs > 0 && !openStream(capture_, PW_DIRECTION_INPUT, 1))
            fail("PipeWire has no microphone");
        return true;
    }

    bool openStream(Stream& stream, pw_direction direction, int channels) {
        const bool playback = direction == PW_DIRECTION_OUTPUT;
        const auto rate = static_cast<std::uint32_t>(format().sampleRate);
        pw_properties* properties =
            pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, playback ? "Playback" : "Capture",
                              PW_KEY_MEDIA_ROLE, "Music", PW_KEY_APP_NAME, "Korvo", nullptr);
        // One block a cycle, at the app's rate, is what keeps a touch close to its sound.
        pw_properties_setf(properties, PW_KEY_NODE_LATENCY, "%d/%u", format().blockSize, rate);
        pw_properties_setf(properties, PW_KEY_NODE_RATE, "1/%u", rate);
        stream.owner = this;
        stream.ready = false;
        stream.stream = pw_stream_new(core_, playback ? "Pads" : "Microphone", properties);
        if (!stream.stream)
            return false;
        static const pw_stream_events playbackEvents{
            .version = PW_VERSION_STREAM_EVENTS, .state_changed = onStreamState, .process = onPlayable};
        static const pw_stream_events captureEvents{
            .version = PW_VERSION_STREAM_EVENTS, .state_changed = onStreamState, .process = onHeard};
        pw_stream_add_listener(stream.stream, &stream.listener, playback ? &playbackEvents : &captureEvents, &stream);

        spa_audio_info_raw info{};
        info.format = SPA_AUDIO_FORMAT_F32;
        info.rate = rate;
        info.channels = static_cast<std::uint32_t>(channels);
        if (channels == 2) {
            info.position[0] = SPA_AUDIO_CHANNEL_FL;
            info.position[1] = SPA_AUDIO_CHANNEL_FR;
        } else {
            info.position[0] = SPA_AUDIO_CHANNEL_MONO;
        }
        std::uint8_t bytes[1024];
        spa_pod_builder builder{};
        spa_pod_builder_init(&builder, bytes, sizeof bytes);
        const spa_pod* params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
        const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                        PW_STREAM_FLAG_RT_PROCESS);
        return pw_stream_connect(stream.stream, direction, PW_ID_ANY, flags, params, 1) == 0;
    }

    static void dropStream(Stream& stream) {
        if (!stream.stream)
            return;
        spa_hook_remove(&stream.listener);
        pw_stream_destroy(std::exchange(stream.stream, nullptr));
        stream.ready = false;
    }

    void drop() {
        rendersFromStream_ = false;
        dropStream(capture_);
        dropStream(playback_);
        if (core_) {
            spa_hook_remove(&coreListener_);
            pw_core_disconnect(std::exchange(core_, nullptr));
        }
    }

    /// What the daemon says can come inside a call of its own, which must not end the stream or core it came from: the
    /// loss is handled on the loop's next turn.
    void lose(const char* reason) {
        lossReason_ = reason;
        pw_loop_signal_event(loop(), lostEvent_);
    }

    void loseMicrophone() {
        microphoneLost_ = true;
        pw_loop_signal_event(loop(), lostEvent_);
    }

    static void onLost(void* self, std::uint64_t) {
        auto& connection = *static_cast<PipeWireConnection*>(self);
        // The microphone alone going hears silence from then on.
        if (std::exchange(connection.microphoneLost_, false))
            dropStream(connection.capture_);
        if (connection.lossReason_)
            connection.fail(std::exchange(connection.lossReason_, nullptr));
    }

    static void onCoreInfo(void* self, const pw_core_info*) { static_cast<PipeWireConnection*>(self)->answered_ = true; }

    static void onCoreError(void* self, std::uint32_t id, int, int result, const char*) {
        // An error about one object is that object's; the daemon going away is the core's.
        if (id == PW_ID_CORE && result == -EPIPE)
            static_cast<PipeWireConnection*>(self)->lose("no PipeWire daemon answered");
    }

    static void onStreamState(void* data, pw_stream_state, pw_stream_state state, const char*) {
        auto& stream = *static_cast<Stream*>(data);
        auto& connection = *stream.owner;
        const bool playback = &stream == &connection.playback_;
        switch (state) {
        case PW_STREAM_STATE_STREAMING:
        case PW_STREAM_STATE_PAUSED:
            // A microphone is there once the daemon has made its node; the output once the graph runs it.
            if (!playback || state == PW_STREAM_STATE_STREAMING)
                stream.ready = true;
            connection.playIfReady();
            break;
        case PW_STREAM_STATE_ERROR:
        case PW_STREAM_STATE_UNCONNECTED:
            if (playback || connection.state_ == State::Opening)
                connection.lose(playback ? "PipeWire has no output" : "PipeWire has no microphone");
            else
                connection.loseMicrophone();
            break;
        case PW_STREAM_STATE_CONNECTING: break;
        }
    }

    void playIfReady() {
        if (state_ != State::Playing && playback_.ready && (format().inputs == 0 || capture_.ready))
            enter(State::Playing);
    }

    static void onTimer(void* self, std::uint64_t) { static_cast<PipeWireConnection*>(self)->retry(); }

    /// A connection that has not played by now is given up on; without one, it tries again.
    void retry() {
        if (state_ == State::Opening) {
            unanswered_ = core_ && !answered_;
            fail("PipeWire did not answer");
        } else if (state_ == State::Outage) {
            if (core_)
                fail("PipeWire did not answer");
            else if (!connect())
                arm(timer_, RetryPeriod);
        }
    }

    /// At the first start, once the graph has run a while, one line says what is really queued.
    static void onReportTimer(void* self, std::uint64_t) {
        auto& connection = *static_cast<PipeWireConnection*>(self);
        if (connection.state_ != State::Playing)
            return;
        // A block waits for the graph's next cycle, and then for what the graph still holds. The loop's lock is taken
        // again by the thread that holds it, which it allows.
        const double block = connection.format().blockSize / connection.format().sampleRate;
        connection.console_.say(
            "korvo: sound goes through PipeWire in %d-frame blocks, %.1f ms from a block to the output.\n",
            connection.format().blockSize, milliseconds(block + connection.queuedSeconds()));
    }

    /// The daemon's real-time thread: hands the graph just what it asks for. A block is rendered whenever the last one
    /// is used up.
    static void onPlayable(void* data) {
        auto& connection = *static_cast<Stream*>(data)->owner;
        pw_buffer* buffer = pw_stream_dequeue_buffer(connection.playback_.stream);
        if (!buffer)
            return;
        if (!std::exchange(connection.askedForPriority_, true))
            askForRealTimePriority();
        spa_data& target = buffer->buffer->datas[0];
        std::size_t frames = target.maxsize / connection.frameBytes_;
        if (buffer->requested > 0)
            frames = std::min<std::size_t>(frames, buffer->requested);
        if (target.data)
            connection.write(static_cast<char*>(target.data), frames * connection.frameBytes_);
        else
            frames = 0;
        target.chunk->offset = 0;
        target.chunk->stride = static_cast<std::int32_t>(connection.frameBytes_);
        target.chunk->size = static_cast<std::uint32_t>(frames * connection.frameBytes_);
        pw_stream_queue_buffer(connection.playback_.stream, buffer);
    }

    void write(char* target, std::size_t bytes) {
        // Until the stream takes over from the outage clock, the graph gets silence and the clock keeps the time.
        if (!rendersFromStream_) {
            std::memset(target, 0, bytes);
            return;
        }
        const std::lock_guard lock(blockLock_);
        const std::size_t blockBytes = interleaved_.size() * sizeof(float);
        while (bytes > 0) {
            if (carried_ == 0) {
                renderBlock();
                carried_ = blockBytes;
            }
            const std::size_t count = std::min(bytes, carried_);
            std::memcpy(target, reinterpret_cast<const char*>(interleaved_.data()) + (blockBytes - carried_), count);
            target += count;
            carried_ -= count;
            bytes -= count;
        }
    }

    static void onHeard(void* data) {
        auto& connection = *static_cast<Stream*>(data)->owner;
        pw_buffer* buffer = pw_stream_dequeue_buffer(connection.capture_.stream);
        if (!buffer)
            return;
        const spa_data& source = buffer->buffer->datas[0];
        if (source.data && source.chunk) {
            const std::uint32_t offset = std::min(source.chunk->offset, source.maxsize);
            const std::uint32_t size = std::min(source.chunk->size, source.maxsize - offset);
            const auto* samples = reinterpret_cast<const float*>(static_cast<const char*>(source.data) + offset);
            const std::lock_guard lock(connection.blockLock_);
            for (std::size_t index = 0; index < size / sizeof(float); ++index)
                connection.hear(samples[index]);
        }
        pw_stream_queue_buffer(connection.capture_.stream, buffer);
    }

    /// Under `blockLock_`.
    void hear(float sample) {
        heard_[(heardFrom_ + heardCount_) % heard_.size()] = sample;
        if (heardCount_ < heard_.size())
            ++heardCount_;
        else
            heardFrom_ = (heardFrom_ + 1) % heard_.size();
    }

    /// Under `blockLock_`.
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

    pw_thread_loop* loop_;
    pw_context* context_;
    pw_core* core_ = nullptr;
    spa_hook coreListener_{};
    Stream playback_;
    Stream capture_;
    spa_source* timer_ = nullptr;
    spa_source* reportTimer_ = nullptr;
    spa_source* lostEvent_ = nullptr;
    ConsoleLines console_;

    State state_ = State::Opening;
    const char* reason_ = "";
    const char* lossReason_ = nullptr;
    bool microphoneLost_ = false;
    bool answered_ = false;
    bool unanswered_ = false;
    bool reportedLatency_ = false;
    std::atomic<bool> rendersFromStream_ = false;
    bool askedForPriority_ = false;

    const std::size_t frameBytes_;
    mutable std::mutex blockLock_;
    /// What is left of the last block rendered, at the end of `interleaved_`.
    std::size_t carried_ = 0;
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

std::unique_ptr<Connection> openPipeWire(const Connection::Format& wanted, std::string& reason, bool& unanswered) {
    Connection::Format format{wanted.sampleRate, wanted.blockSize, std::min(wanted.inputs, 1),
                              std::clamp(wanted.outputs, 1, 2)};
    bool absent = false;
    auto connection = std::make_unique<PipeWireConnection>(format);
    if (connection->open(reason, unanswered, absent))
        return connection;
    if (absent) {
        reason.clear();
        return nullptr;
    }
    // Without a microphone it still plays, unless the daemon has not answered at all.
    if (format.inputs == 0 || unanswered)
        return nullptr;
    format.inputs = 0;
    connection = std::make_unique<PipeWireConnection>(format);
    return connection->open(reason, unanswered, absent) ? std::move(connection) : nullptr;
}

} // namespace audio
