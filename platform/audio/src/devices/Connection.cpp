#include "audio/Connection.h"

#include "audio/Device.h"
#include "devices/CardConnection.h"
#include "devices/PipeWireConnection.h"
#include "devices/ServerConnection.h"
#include "devices/SilentConnection.h"
#include "devices/SteppedConnection.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace audio {
namespace {

struct Notice {
    std::mutex mutex;
    std::string text;
    bool printed = false;
};

Notice& notice() {
    static Notice instance;
    return instance;
}

/// The device is opened again after every pause, and one line is enough.
void reportSilence(const std::string& reason) {
    const std::string text = "no sound, because " + reason +
                             ". Connect a sound card or start PipeWire, PulseAudio or JACK, then start Korvo again.";
    const std::lock_guard lock(notice().mutex);
    notice().text = text;
    if (!std::exchange(notice().printed, true))
        std::fprintf(stderr, "korvo: %s\n", text.c_str());
}

void reportSound() {
    const std::lock_guard lock(notice().mutex);
    notice().text.clear();
}

} // namespace

std::string silenceNotice() {
    const std::lock_guard lock(notice().mutex);
    std::string text = notice().text;
    if (!text.empty())
        text[0] = 'N';
    return text;
}

std::unique_ptr<Connection> Connection::open(int inputs, int outputs) {
    const DeviceOptions& options = deviceOptions();
    const Format wanted{options.sampleRate, options.blockSize, inputs, outputs};
    if (options.kind == DeviceKind::Stepped)
        return std::make_unique<SteppedConnection>(wanted);
    if (options.kind == DeviceKind::Real) {
        std::string serverReason;
        bool unanswered = false;
        // PipeWire's own protocol where its daemon runs: its service for PulseAudio's clients queues far more.
        std::unique_ptr<Connection> connection = openPipeWire(wanted, serverReason, unanswered);
        if (!connection && !unanswered)
            connection = openSoundServer(wanted, serverReason, unanswered);
        std::string cardReason;
        // ALSA's default device on a desktop is that same server, through ALSA's plug-in, which would wait for it
        // far longer.
        if (!connection)
            connection = openSoundCard(wanted, cardReason, !unanswered);
        if (connection) {
            reportSound();
            return connection;
        }
        reportSilence(serverReason + ", and " + cardReason);
    }
    return std::make_unique<SilentConnection>(wanted);
}

void Connection::start(BlockCallback callback) {
    const std::lock_guard lock(mutex_);
    callback_.swap(callback);
}

void Connection::render(const float** inputs, int inputCount, float** outputs, int outputCount, int frames) {
    const std::lock_guard lock(mutex_);
    if (callback_) {
        callback_(inputs, inputCount, outputs, outputCount, frames);
        return;
    }
    for (int channel = 0; channel < outputCount; ++channel)
        std::fill_n(outputs[channel], frames, 0.f);
}

} // namespace audio
