/*
 * Renders a block each time the caller steps, not by a clock. The open connection registers itself
 * in a process-wide bench, and a step renders through it with the bench's mutex held, taking
 * queued samples as the microphone. Time is the number of frames stepped.
 */
#include "devices/SteppedConnection.h"

#include "audio/Device.h"
#include "audio/SteppedDevice.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace audio {
namespace {

struct Bench {
    std::mutex mutex;
    SteppedConnection* connection = nullptr;
    std::vector<float> input;
    std::size_t inputHeard = 0;
    // Atomic because time() reads it without the mutex, which step() holds while it renders.
    std::atomic<std::int64_t> frames = 0;
};

/// Never destroyed: a connection may be closed while statics are.
Bench& bench() {
    static Bench& instance = *new Bench;
    return instance;
}

} // namespace

SteppedConnection::SteppedConnection(const Format& wanted) : VirtualConnection(wanted) {
    const std::lock_guard lock(bench().mutex);
    bench().connection = this;
}

SteppedConnection::~SteppedConnection() {
    const std::lock_guard lock(bench().mutex);
    // A newer connection may have taken the place already, and must stay registered.
    if (bench().connection == this)
        bench().connection = nullptr;
}

double SteppedConnection::time() {
    return static_cast<double>(bench().frames) / deviceOptions().sampleRate;
}

bool SteppedDevice::step(float* left, float* right) {
    Bench& state = bench();
    const std::lock_guard lock(state.mutex);
    const int frames = deviceOptions().blockSize;
    // Counted before rendering, so that time() gives the end of this block to whoever asks during
    // it.
    state.frames += frames;

    SteppedConnection* connection = state.connection;
    if (!connection || connection->format().blockSize != frames) {
        std::fill_n(left, frames, 0.f);
        std::fill_n(right, frames, 0.f);
        return false;
    }
    if (connection->format().inputs > 0) {
        // Once the fed samples run out, the microphone hears silence.
        for (float& sample : connection->input_)
            sample = state.inputHeard < state.input.size() ? state.input[state.inputHeard++] : 0;
    }
    connection->renderBlock();
    std::copy_n(connection->left_.data(), frames, left);
    std::copy_n(connection->right_.data(), frames, right);
    return true;
}

void SteppedDevice::feedInput(std::span<const float> samples) {
    Bench& state = bench();
    const std::lock_guard lock(state.mutex);
    // Drops what has been heard, so that the queue holds only samples still to come.
    state.input.erase(state.input.begin(), state.input.begin() + static_cast<std::ptrdiff_t>(state.inputHeard));
    state.inputHeard = 0;
    state.input.insert(state.input.end(), samples.begin(), samples.end());
}

} // namespace audio
