/*
 * Chooses what plays the sound and carries each block between it and the program.
 * `Connection::open` returns a stepped or silent connection when the options ask for one;
 * otherwise it tries PipeWire, then the other sound server, then a card, then silence. A server is
 * wrapped in a `RealConnection`, since it may report a failed start later and have to be replaced
 * by a card while in use. The base class holds the callback and the closing state under one mutex:
 * open, fading, holding until the queued frames have played, closed. A single notice records
 * whether sound was found.
 */
#include "audio/Connection.h"

#include "audio/Device.h"
#include "devices/CardConnection.h"
#include "devices/PipeWireConnection.h"
#include "devices/ServerConnection.h"
#include "devices/SilentConnection.h"
#include "devices/SteppedConnection.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace audio {
namespace {

// Shared by the threads that open devices and those that read the outcome, hence the mutex.
// `settled` starts true, so a process that opens only stepped or silent devices never seems to be
// waiting for a server.
struct Notice {
    std::mutex mutex;
    std::string text;
    bool printed = false;
    bool settled = true;
};

Notice& notice() {
    static Notice instance;
    return instance;
}

void reportSettling() {
    const std::lock_guard lock(notice().mutex);
    notice().settled = false;
}

/// A device may be opened again, and one line is enough.
void reportSilence(const std::string& reason) {
    const std::string text = "no sound, because " + reason +
                             ". Connect a sound card or start PipeWire, PulseAudio or JACK, then start Korvo again.";
    const std::lock_guard lock(notice().mutex);
    notice().text = text;
    notice().settled = true;
    // Only the printing happens once; the text above is renewed on each call, so `silenceNotice`
    // gives the latest reason.
    if (!std::exchange(notice().printed, true))
        std::fprintf(stderr, "korvo: %s\n", text.c_str());
}

void reportSound() {
    const std::lock_guard lock(notice().mutex);
    notice().text.clear();
    notice().settled = true;
}

/// The real device: the sound server's connection, made before the server answers, and then whatever a start that
/// came to nothing falls back to: a sound card, or the server's connection itself keeping time in silence.
class RealConnection final : public Connection {
public:
    explicit RealConnection(const Format& format) : Connection(format) {}

    // `ending_` is set in the same locked step that takes the device away, so a fallback that is
    // still waiting wakes and gives up, and one that reaches `use` later drops its card. The join
    // comes last, because the fallback thread works on this object's members.
    ~RealConnection() override {
        std::unique_ptr<Connection> device;
        {
            const std::lock_guard lock(deviceLock_);
            device = std::move(device_);
            ending_ = true;
        }
        // From here on nothing calls `onOutcome`.
        device.reset();
        installed_.notify_all();
        const std::lock_guard lock(fallbackLock_);
        if (fallback_.joinable())
            fallback_.join();
    }

    /// Renders through `device` from here on.
    void use(std::unique_ptr<Connection> device) {
        // The inner device renders through this object, so the callback given to the outer
        // connection survives a change of device.
        device->start([this](const float** inputs, int inputCount, float** outputs, int outputCount, int frames) {
            render(inputs, inputCount, outputs, outputCount, frames);
        });
        std::unique_ptr<Connection> replaced;
        {
            const std::lock_guard lock(deviceLock_);
            if (ending_)
                return;
            // A close that was asked of the previous device is passed on to the new one, which
            // would otherwise play on as if open.
            if (closing_)
                device->closeOnceFaded(faded_);
            // The old device is kept in `replaced` so that it is destroyed after `deviceLock_` has
            // been released.
            replaced = std::exchange(device_, std::move(device));
        }
        installed_.notify_all();
    }

    /// The server's thread, once.
    void onOutcome(const char* failure, bool unanswered) {
        if (!failure) {
            reportSound();
            return;
        }
        // Not `deviceLock_`, which is held while the server's thread is waited for.
        const std::lock_guard lock(fallbackLock_);
        // The fallback needs a thread of its own: installing a card destroys the server's
        // connection, which must not happen on that connection's own thread. A second failure
        // would assign over a joinable thread and end the process, hence the rule of one call.
        fallback_ = std::thread([this, reason = std::string(failure), unanswered] { fallBack(reason, unanswered); });
    }

    void closeOnceFaded(Faded faded) override {
        const std::lock_guard lock(deviceLock_);
        closing_ = true;
        // Copied before the move below, because `use` may need it for a later device.
        faded_ = faded;
        device_->closeOnceFaded(std::move(faded));
    }

    void reopen() override {
        const std::lock_guard lock(deviceLock_);
        closing_ = false;
        device_->reopen();
    }

    bool isClosed() const override {
        const std::lock_guard lock(deviceLock_);
        return device_->isClosed();
    }

    void finishClosing(std::chrono::milliseconds bound) override {
        const std::lock_guard lock(deviceLock_);
        device_->finishClosing(bound);
    }

    double queuedSeconds() const override {
        const std::lock_guard lock(deviceLock_);
        return device_->queuedSeconds();
    }

private:
    /// Without a server that answers, only JACK is tried: ALSA's default would be that same server.
    void fallBack(const std::string& serverReason, bool unanswered) {
        std::string cardReason;
        std::unique_ptr<Connection> card = openSoundCard(format(), cardReason, !unanswered);
        if (!card) {
            // Without a card the server's connection stays installed and keeps time in silence.
            reportSilence(serverReason + ", and " + cardReason);
            return;
        }
        {
            std::unique_lock lock(deviceLock_);
            // The server may fail before `open` has handed its connection to `use`. Installing the
            // card first would let that late call replace it with the failed server.
            installed_.wait(lock, [this] { return device_ || ending_; });
            if (ending_)
                return;
        }
        use(std::move(card));
        reportSound();
    }

    mutable std::mutex deviceLock_;
    std::condition_variable installed_;
    std::unique_ptr<Connection> device_;
    bool closing_ = false;
    Faded faded_;
    bool ending_ = false;
    std::mutex fallbackLock_;
    std::thread fallback_;
};

/// Where no server takes the connection at all: JACK, ALSA's default, or else silence.
std::unique_ptr<Connection> openSoundCardOrSilence(const Connection::Format& wanted, const std::string& serverReason) {
    std::string cardReason;
    if (std::unique_ptr<Connection> card = openSoundCard(wanted, cardReason, true)) {
        reportSound();
        return card;
    }
    reportSilence(serverReason + ", and " + cardReason);
    return std::make_unique<SilentConnection>(wanted);
}

} // namespace

bool isSoundSettled() {
    const std::lock_guard lock(notice().mutex);
    return notice().settled;
}

std::string silenceNotice() {
    const std::lock_guard lock(notice().mutex);
    std::string text = notice().text;
    // The stored text starts in lower case to follow the program's name on the console; here it
    // starts a sentence.
    if (!text.empty())
        text[0] = 'N';
    return text;
}

std::unique_ptr<Connection> Connection::open(int inputs, int outputs) {
    const DeviceOptions& options = deviceOptions();
    const Format wanted{options.sampleRate, options.blockSize, inputs, outputs};
    if (options.kind == DeviceKind::Stepped)
        return std::make_unique<SteppedConnection>(wanted);
    if (options.kind == DeviceKind::Silent)
        return std::make_unique<SilentConnection>(wanted);
    reportSettling();
    std::string serverReason;
    // At most one input and one or two outputs: a request for 2 inputs and 0 outputs gives this
    // object 1 and 1.
    auto real = std::make_unique<RealConnection>(
        Format{wanted.sampleRate, wanted.blockSize, std::min(wanted.inputs, 1), std::clamp(wanted.outputs, 1, 2)});
    // Holds a plain pointer to `real`, which owns the server's connection once `use` has taken it
    // and destroys it before its own members go.
    const StartOutcome outcome = std::bind_front(&RealConnection::onOutcome, real.get());
    // PipeWire's own protocol where its daemon runs: its service for PulseAudio's clients queues far more.
    std::unique_ptr<Connection> server = openPipeWire(wanted, outcome);
    if (!server)
        server = openSoundServer(wanted, serverReason, outcome);
    if (!server)
        return openSoundCardOrSilence(wanted, serverReason);
    real->use(std::move(server));
    return real;
}

void Connection::start(BlockCallback callback) {
    const std::lock_guard lock(mutex_);
    // `render` holds this mutex while it calls back, so once this returns the old callback is no
    // longer running. The swap leaves it to be destroyed with the parameter, after the lock is
    // released.
    callback_.swap(callback);
}

void Connection::watchFade(Faded faded) {
    const std::lock_guard lock(mutex_);
    faded_.swap(faded);
}

void Connection::closeOnceFaded(Faded faded) {
    // Asked before the lock is taken, since `queuedSeconds` is virtual and may take locks of its
    // own.
    const auto held = static_cast<std::int64_t>(std::ceil(queuedSeconds() * format_.sampleRate));
    const std::lock_guard lock(mutex_);
    faded_.swap(faded);
    holding_ = held;
    closing_ = Closing::Fading;
}

void Connection::reopen() {
    const std::lock_guard lock(mutex_);
    faded_ = nullptr;
    closing_ = Closing::Open;
    closed_.notify_all();
}

void Connection::finishClosing(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    // Returns early when closed or when `reopen` cancels the close; after `bound` it gives up and
    // leaves the state as it is.
    closed_.wait_for(lock, bound, [this] { return closing_ == Closing::Open || closing_ == Closing::Closed; });
}

bool Connection::render(const float** inputs, int inputCount, float** outputs, int outputCount, int frames) {
    const std::lock_guard lock(mutex_);
    const Closing closing = closing_;
    if (callback_ && closing != Closing::Closed) {
        callback_(inputs, inputCount, outputs, outputCount, frames);
    } else {
        for (int channel = 0; channel < outputCount; ++channel)
            std::fill_n(outputs[channel], frames, 0.f);
    }
    const bool faded = faded_ && faded_();
    // The device goes on rendering silence meanwhile, which pushes the fade out to be heard.
    if (closing == Closing::Fading && faded)
        closing_ = Closing::Holding;
    // The block in which the fade ends counts too. With 960 frames held and blocks of 256, the
    // count goes 704, 448, 192, -64, so the fourth block closes the connection.
    if (closing_ == Closing::Holding && (holding_ -= frames) <= 0) {
        closing_ = Closing::Closed;
        closed_.notify_all();
    }
    return faded;
}

} // namespace audio
