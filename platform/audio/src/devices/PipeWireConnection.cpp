#include "devices/PipeWireConnection.h"

#include "devices/BlockClock.h"
#include "devices/ConsoleLines.h"
#include "devices/MicrophoneRing.h"
#include "devices/Priority.h"
#include "devices/ServerLife.h"
#include "devices/StreamSetup.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace audio {
namespace {

using namespace std::chrono_literals;
using Clock = ServerLife::Clock;
using State = ServerLife::State;

/// How long after the first start the line on the latency is written, once the graph has run a few cycles.
constexpr auto LatencyReportDelay = 250ms;

void initialiseClient() {
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

double milliseconds(double seconds) {
    return seconds * 1000;
}

Clock::duration blockPeriod(const Connection::Format& format) {
    return std::chrono::round<Clock::duration>(std::chrono::duration<double>(format.blockSize / format.sampleRate));
}

/// The loop's thread lives the connection's states; the daemon's real-time thread renders while the stream plays, and
/// the outage clock renders on a thread of its own while it does not. Everything but the constructor, the calls of
/// `Connection` and the two streams' `process` runs on the loop's thread; those calls lock the loop, and never wait
/// for the daemon. `blockLock_` keeps the two renderers, the block in hand and what was heard apart.
class PipeWireConnection final : public Connection {
public:
    PipeWireConnection(const Format& format, StartOutcome outcome)
        : Connection(format),
          loop_((initialiseClient(), pw_thread_loop_new("korvo-sound", nullptr))),
          context_(loop_ ? pw_context_new(pw_thread_loop_get_loop(loop_), nullptr, 0) : nullptr),
          setup_(format),
          heard_(static_cast<std::size_t>(format.blockSize)),
          input_(static_cast<std::size_t>(format.blockSize)),
          outcome_(std::move(outcome)),
          outageClock_(blockPeriod(format), [this] {
              const std::lock_guard lock(blockLock_);
              renderBlock();
          }) {}

    ~PipeWireConnection() override {
        if (!loop_)
            return;
        pw_thread_loop_lock(loop_);
        outageClock_.stop();
        drop();
        for (spa_source* source : {timer_, drainTimer_, reportTimer_, lostEvent_, fadedEvent_}) {
            if (source)
                pw_loop_destroy_source(loop(), source);
        }
        pw_thread_loop_unlock(loop_);
        pw_thread_loop_stop(loop_);
        if (context_)
            pw_context_destroy(context_);
        pw_thread_loop_destroy(loop_);
    }

    /// Engine thread: connects, which only asks whether a daemon takes the connection.
    bool open() {
        if (!loop_ || !context_ || pw_thread_loop_start(loop_) < 0)
            return false;
        pw_thread_loop_lock(loop_);
        timer_ = pw_loop_add_timer(loop(), onTimer, this);
        drainTimer_ = pw_loop_add_timer(loop(), onDrainTimer, this);
        reportTimer_ = pw_loop_add_timer(loop(), onReportTimer, this);
        lostEvent_ = pw_loop_add_event(loop(), onLost, this);
        fadedEvent_ = pw_loop_add_event(loop(), onFaded, this);
        openingHere_ = true;
        tell(life_.start(Clock::now()));
        openingHere_ = false;
        const bool refused = life_.state() == State::GivenUp;
        pw_thread_loop_unlock(loop_);
        return !refused;
    }

    void closeOnceFaded(Faded faded) override {
        pw_thread_loop_lock(loop_);
        watchFade(std::move(faded));
        tell(life_.close(Clock::now()));
        pw_thread_loop_unlock(loop_);
    }

    void reopen() override {
        pw_thread_loop_lock(loop_);
        tell(life_.reopen(Clock::now()));
        pw_thread_loop_unlock(loop_);
    }

    bool isClosed() const override { return shown_ == State::Closed; }

    void finishClosing(std::chrono::milliseconds bound) override {
        const auto giveUp = Clock::now() + bound;
        while ((shown_ == State::Fading || shown_ == State::Draining) && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    double queuedSeconds() const override {
        pw_thread_loop_lock(loop_);
        double seconds = 0;
        if (life_.renderer() == ServerLife::Renderer::Stream) {
            seconds = graphDelay();
            // What is left of the block in hand goes out too before the stream is closed.
            const std::lock_guard lock(blockLock_);
            seconds += setup_.seconds(setup_.carriedBytes());
        }
        pw_thread_loop_unlock(loop_);
        return seconds;
    }

private:
    /// A stream of the connection, and who gets its events.
    struct Stream {
        PipeWireConnection* owner = nullptr;
        pw_stream* stream = nullptr;
        spa_hook listener{};
        bool dropping = false;
    };

    pw_loop* loop() const { return pw_thread_loop_get_loop(loop_); }

    /// With the loop locked: what the graph holds after the stream, as its timing says.
    double graphDelay() const {
        pw_time time{};
        if (!playback_.stream || pw_stream_get_time_n(playback_.stream, &time, sizeof time) != 0 ||
            time.rate.denom == 0)
            return 0;
        return static_cast<double>(std::max<std::int64_t>(time.delay, 0)) * time.rate.num / time.rate.denom +
               static_cast<double>(time.buffered + time.queued) / format().sampleRate;
    }

    void arm(spa_source* timer, Clock::duration delay) {
        const auto wait = std::max<Clock::duration>(delay, 1ns);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
        timespec value{static_cast<time_t>(seconds.count()),
                       static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(wait - seconds).count())};
        pw_loop_update_timer(loop(), timer, &value, nullptr, false);
    }

    void disarm(spa_source* timer) {
        timespec never{};
        pw_loop_update_timer(loop(), timer, &never, nullptr, false);
    }

    /// Acts on an event's change of state, and sets the timer for the state's deadline either way.
    void tell(bool changed) {
        if (changed)
            enter(std::exchange(shownBefore_, life_.state()));
        const Clock::time_point deadline = life_.deadline();
        if (deadline == Clock::time_point::max())
            disarm(timer_);
        else
            arm(timer_, deadline - Clock::now());
    }

    /// What each state does, from `previous`.
    void enter(State previous) {
        const State state = life_.state();
        shown_ = state;
        fading_ = state == State::Fading;
        const bool streamRenders = life_.renderer() == ServerLife::Renderer::Stream;
        const bool clockRenders = life_.renderer() == ServerLife::Renderer::OutageClock;
        if (!streamRenders)
            rendersFromStream_ = false;
        if (clockRenders != outageClock_.isRunning()) {
            if (!clockRenders)
                outageClock_.stop();
            {
                // The block in hand, and what was heard, belonged to the renderer that stopped.
                const std::lock_guard lock(blockLock_);
                setup_.dropCarried();
                heard_.clear();
            }
            if (clockRenders)
                outageClock_.start();
        }
        if (streamRenders) {
            fadedOut_ = fading_ && fadedOut_;
            rendersFromStream_ = true;
        }
        if (previous == State::Draining)
            disarm(drainTimer_);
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
        case State::Draining:
            arm(drainTimer_,
                std::chrono::round<Clock::duration>(std::chrono::duration<double>(graphDelay() + blockSeconds())));
            break;
        case State::Closed: drop(); break;
        case State::Outage:
            drop();
            if (previous == State::Playing) {
                wentAway_ = true;
                console_.say("korvo: PipeWire went away. Korvo goes on in silence and plays again once it is back.\n");
            }
            break;
        case State::GivenUp:
            drop();
            if (!openingHere_)
                tellOutcome(reason_);
            break;
        }
        if (refused)
            tell(life_.lost(Clock::now()));
    }

    double blockSeconds() const { return format().blockSize / format().sampleRate; }

    void tellOutcome(const char* failure) {
        if (outcome_)
            std::exchange(outcome_, nullptr)(failure, unanswered_);
    }

    /// The stream renders from here on, on the daemon's thread.
    void play(State previous) {
        if (previous == State::Fading || previous == State::Draining)
            return;
        tellOutcome(nullptr);
        if (std::exchange(wentAway_, false))
            console_.say("korvo: PipeWire is back, with %d frames to a block.\n", format().blockSize);
        static std::atomic<bool> reported = false;
        if (!reported.exchange(true))
            arm(reportTimer_, LatencyReportDelay);
    }

    /// At the first start, once the graph has run a while, one line says what is really queued: a block waits for the
    /// graph's next cycle, and then for what the graph holds after it.
    static void onReportTimer(void* self, std::uint64_t) {
        auto& connection = *static_cast<PipeWireConnection*>(self);
        if (connection.life_.renderer() != ServerLife::Renderer::Stream)
            return;
        connection.console_.say(
            "korvo: sound goes through PipeWire in %d-frame blocks, %.1f ms from a block to the output.\n",
            connection.format().blockSize, milliseconds(connection.blockSeconds() + connection.graphDelay()));
    }

    /// A daemon that takes the connection and does not answer is given up on at the state's deadline. False when no
    /// daemon takes it.
    bool connect() {
        core_ = pw_context_connect(context_, nullptr, 0);
        if (!core_) {
            reason_ = "no PipeWire daemon runs";
            return false;
        }
        answered_ = false;
        static const pw_core_events events{.version = PW_VERSION_CORE_EVENTS, .info = onCoreInfo, .error = onCoreError};
        pw_core_add_listener(core_, &coreListener_, &events, this);
        if (!openStream(playback_, PW_DIRECTION_OUTPUT, format().outputs))
            lose("PipeWire refused a stream");
        else if (format().inputs > 0 && !openStream(capture_, PW_DIRECTION_INPUT, 1))
            dropMicrophone();
        return true;
    }

    bool openStream(Stream& stream, pw_direction direction, int channels) {
        const bool playback = direction == PW_DIRECTION_OUTPUT;
        pw_properties* properties =
            pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, playback ? "Playback" : "Capture",
                              PW_KEY_MEDIA_ROLE, "Music", PW_KEY_APP_NAME, "Korvo", nullptr);
        // One block a cycle, at the app's rate, is what keeps a touch close to its sound.
        pw_properties_setf(properties, PW_KEY_NODE_LATENCY, "%d/%u", format().blockSize, setup_.rate());
        pw_properties_setf(properties, PW_KEY_NODE_RATE, "1/%u", setup_.rate());
        stream.owner = this;
        stream.stream = pw_stream_new(core_, playback ? "Drums" : "Microphone", properties);
        if (!stream.stream)
            return false;
        static const pw_stream_events playbackEvents{
            .version = PW_VERSION_STREAM_EVENTS, .state_changed = onStreamState, .process = onPlayable};
        static const pw_stream_events captureEvents{
            .version = PW_VERSION_STREAM_EVENTS, .state_changed = onStreamState, .process = onHeard};
        pw_stream_add_listener(stream.stream, &stream.listener, playback ? &playbackEvents : &captureEvents, &stream);

        spa_audio_info_raw info{};
        info.format = SPA_AUDIO_FORMAT_F32;
        info.rate = setup_.rate();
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
        // Rendered on the daemon's own real-time thread, in the cycle that plays it.
        const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                        PW_STREAM_FLAG_RT_PROCESS);
        return pw_stream_connect(stream.stream, direction, PW_ID_ANY, flags, params, 1) == 0;
    }

    static void dropStream(Stream& stream) {
        if (!stream.stream)
            return;
        // This waits for the daemon's thread to be out of the stream's `process`, which reads `stream.stream`, and
        // then lets go of the listener. Its last change of state is no loss.
        stream.dropping = true;
        pw_stream_destroy(stream.stream);
        stream.stream = nullptr;
        stream.dropping = false;
    }

    void drop() {
        dropStream(capture_);
        dropStream(playback_);
        playbackReady_ = false;
        microphoneSettled_ = false;
        lossReason_ = nullptr;
        microphoneLost_ = false;
        if (core_) {
            spa_hook_remove(&coreListener_);
            pw_core_disconnect(std::exchange(core_, nullptr));
        }
    }

    /// What the daemon says comes inside a call about the stream or the core, which must not end them there: the loss
    /// is handled on the loop's next turn.
    void lose(const char* reason) {
        lossReason_ = reason;
        pw_loop_signal_event(loop(), lostEvent_);
    }

    static void onLost(void* self, std::uint64_t) {
        auto& connection = *static_cast<PipeWireConnection*>(self);
        if (std::exchange(connection.microphoneLost_, false))
            connection.dropMicrophone();
        if (const char* reason = std::exchange(connection.lossReason_, nullptr)) {
            connection.reason_ = reason;
            connection.tell(connection.life_.lost(Clock::now()));
        }
    }

    /// The microphone hears silence from here on; the speakers play on.
    void dropMicrophone() {
        dropStream(capture_);
        microphoneSettled_ = true;
        playIfReady();
    }

    void playIfReady() {
        if (playbackReady_ && (format().inputs == 0 || microphoneSettled_))
            tell(life_.ready(Clock::now()));
    }

    static void onCoreInfo(void* self, const pw_core_info*) {
        static_cast<PipeWireConnection*>(self)->answered_ = true;
    }

    static void onCoreError(void* self, std::uint32_t id, int, int result, const char*) {
        // An error about one object is that object's; the daemon going away is the core's.
        if (id == PW_ID_CORE && result == -EPIPE)
            static_cast<PipeWireConnection*>(self)->lose("no PipeWire daemon answered");
    }

    static void onStreamState(void* data, pw_stream_state, pw_stream_state state, const char*) {
        auto& stream = *static_cast<Stream*>(data);
        auto& connection = *stream.owner;
        const bool playback = &stream == &connection.playback_;
        if (stream.dropping)
            return;
        switch (state) {
        case PW_STREAM_STATE_STREAMING:
        case PW_STREAM_STATE_PAUSED:
            // The output is there once the graph runs it; a microphone once the daemon has made its node.
            if (!playback)
                connection.microphoneSettled_ = true;
            else if (state == PW_STREAM_STATE_STREAMING)
                connection.playbackReady_ = true;
            connection.playIfReady();
            break;
        case PW_STREAM_STATE_ERROR:
        case PW_STREAM_STATE_UNCONNECTED:
            if (playback) {
                connection.lose("PipeWire has no output");
            } else {
                connection.microphoneLost_ = true;
                pw_loop_signal_event(connection.loop(), connection.lostEvent_);
            }
            break;
        case PW_STREAM_STATE_CONNECTING: break;
        }
    }

    static void onTimer(void* self, std::uint64_t) {
        auto& connection = *static_cast<PipeWireConnection*>(self);
        const State before = connection.life_.state();
        if (before == State::Starting || before == State::Connecting) {
            connection.unanswered_ = connection.core_ && !connection.answered_;
            connection.reason_ = "PipeWire did not answer";
        }
        connection.tell(connection.life_.due(Clock::now()));
    }

    /// The graph has played what it held after the fade.
    static void onDrainTimer(void* self, std::uint64_t) {
        auto& connection = *static_cast<PipeWireConnection*>(self);
        connection.tell(connection.life_.drained(Clock::now()));
    }

    static void onFaded(void* self, std::uint64_t) {
        auto& connection = *static_cast<PipeWireConnection*>(self);
        connection.tell(connection.life_.faded(Clock::now()));
        // A resume that came while the daemon's thread rendered the faded block was told before that thread said so:
        // the stream plays on, and renders again.
        if (connection.life_.renderer() == ServerLife::Renderer::Stream && !connection.fading_)
            connection.fadedOut_ = false;
    }

    /// The daemon's real-time thread: hands the graph just what it asks for. A block is rendered whenever the last one
    /// is used up; none once the fade before a close has been rendered.
    static void onPlayable(void* data) {
        auto& connection = *static_cast<Stream*>(data)->owner;
        pw_buffer* buffer = pw_stream_dequeue_buffer(connection.playback_.stream);
        if (!buffer)
            return;
        if (!std::exchange(connection.askedForPriority_, true))
            askForRealTimePriority();
        spa_data& target = buffer->buffer->datas[0];
        const std::size_t frameBytes = connection.setup_.frameBytes();
        std::size_t frames = target.maxsize / frameBytes;
        if (buffer->requested > 0)
            frames = std::min<std::size_t>(frames, buffer->requested);
        std::size_t written = 0;
        if (target.data)
            written = connection.write(static_cast<char*>(target.data), frames * frameBytes, target.maxsize);
        target.chunk->offset = 0;
        target.chunk->stride = static_cast<std::int32_t>(frameBytes);
        target.chunk->size = static_cast<std::uint32_t>(written);
        pw_stream_queue_buffer(connection.playback_.stream, buffer);
    }

    /// Fills `bytes` of `target`, which holds `room`; the faded block goes out whole. Returns the bytes written.
    std::size_t write(char* target, std::size_t bytes, std::size_t room) {
        std::size_t written = 0;
        if (rendersFromStream_ && !fadedOut_) {
            const std::lock_guard lock(blockLock_);
            bool faded = false;
            setup_.feed(
                bytes,
                [&] {
                    faded = renderBlock() && fading_;
                    return !faded;
                },
                [&](const char* data, std::size_t count) {
                    const std::size_t kept = std::min(count, room - written);
                    std::memcpy(target + written, data, kept);
                    written += kept;
                });
            if (faded) {
                fadedOut_ = true;
                pw_loop_signal_event(loop(), fadedEvent_);
            }
        }
        // Until the stream renders, and after the fade, the graph gets silence.
        if (written < bytes) {
            std::memset(target + written, 0, bytes - written);
            written = bytes;
        }
        return written;
    }

    static void onHeard(void* data) {
        auto& connection = *static_cast<Stream*>(data)->owner;
        pw_buffer* buffer = pw_stream_dequeue_buffer(connection.capture_.stream);
        if (!buffer)
            return;
        const spa_data& source = buffer->buffer->datas[0];
        // The outage clock renders on a thread of its own, and hears silence.
        if (source.chunk && connection.rendersFromStream_) {
            const std::uint32_t offset = std::min(source.chunk->offset, source.maxsize);
            const std::size_t count = std::min(source.chunk->size, source.maxsize - offset) / sizeof(float);
            const std::lock_guard lock(connection.blockLock_);
            if (source.data)
                connection.heard_.hear(
                    {reinterpret_cast<const float*>(static_cast<const char*>(source.data) + offset), count});
            else
                connection.heard_.hearSilence(count);
        }
        pw_stream_queue_buffer(connection.capture_.stream, buffer);
    }

    /// Under `blockLock_`. Returns whether a close waits and the fade out has been rendered.
    bool renderBlock() {
        heard_.take(input_);
        const float* inputs[] = {input_.data()};
        return render(inputs, format().inputs, setup_.outputs(), format().outputs, format().blockSize);
    }

    pw_thread_loop* loop_;
    pw_context* context_;
    pw_core* core_ = nullptr;
    spa_hook coreListener_{};
    Stream playback_;
    Stream capture_;
    spa_source* timer_ = nullptr;
    spa_source* drainTimer_ = nullptr;
    spa_source* reportTimer_ = nullptr;
    spa_source* lostEvent_ = nullptr;
    spa_source* fadedEvent_ = nullptr;
    ConsoleLines console_;

    mutable std::mutex blockLock_;
    StreamSetup setup_;
    MicrophoneRing heard_;
    std::vector<float> input_;

    ServerLife life_;
    /// What `life_` says, for the engine thread's questions and the daemon's thread.
    std::atomic<State> shown_ = State::Idle;
    std::atomic<bool> rendersFromStream_ = false;
    std::atomic<bool> fading_ = false;
    /// The daemon's thread has rendered the fade before a close, and renders nothing more until the state changes.
    std::atomic<bool> fadedOut_ = false;
    State shownBefore_ = State::Idle;
    StartOutcome outcome_;
    /// Whether `open` still waits: a start refused by then is its answer.
    bool openingHere_ = false;
    const char* reason_ = "";
    const char* lossReason_ = nullptr;
    bool microphoneLost_ = false;
    bool answered_ = false;
    bool unanswered_ = false;
    bool playbackReady_ = false;
    bool microphoneSettled_ = false;
    bool wentAway_ = false;
    bool askedForPriority_ = false;

    /// Declared last, so that it stops before what it renders with goes.
    BlockClock outageClock_;
};

} // namespace

std::unique_ptr<Connection> openPipeWire(const Connection::Format& wanted, StartOutcome outcome) {
    const Connection::Format format{wanted.sampleRate, wanted.blockSize, std::min(wanted.inputs, 1),
                                    std::clamp(wanted.outputs, 1, 2)};
    auto connection = std::make_unique<PipeWireConnection>(format, std::move(outcome));
    if (!connection->open())
        return nullptr;
    return connection;
}

} // namespace audio
