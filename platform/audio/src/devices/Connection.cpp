#include "audio/Connection.h"

#include "audio/Device.h"
#include "devices/CardConnection.h"
#include "devices/ServerConnection.h"
#include "devices/SilentConnection.h"
#include "devices/SteppedConnection.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace audio {
namespace {

/// The device is opened again after every pause, and one line is enough.
void reportSilenceOnce(const std::string& reason) {
    static std::atomic_flag reported;
    if (!reported.test_and_set())
        std::fprintf(stderr,
                     "korvo: no sound, because %s. Connect a sound card or start PipeWire, PulseAudio or JACK, "
                     "then start Korvo again.\n",
                     reason.c_str());
}

} // namespace

std::unique_ptr<Connection> Connection::open(int inputs, int outputs) {
    const DeviceOptions& options = deviceOptions();
    const Format wanted{options.sampleRate, options.blockSize, inputs, outputs};
    if (options.kind == DeviceKind::Stepped)
        return std::make_unique<SteppedConnection>(wanted);
    if (options.kind == DeviceKind::Real) {
        std::string serverReason;
        if (auto server = openSoundServer(wanted, serverReason))
            return server;
        std::string cardReason;
        if (auto card = openSoundCard(wanted, cardReason))
            return card;
        reportSilenceOnce(serverReason + ", and " + cardReason);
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
