/*
 * Keeps the device options for the whole process and picks the clock that matches them: the
 * stepped device's own time, or else the steady clock.
 */
#include "audio/Device.h"

#include "devices/SteppedConnection.h"

#include <algorithm>
#include <chrono>

namespace audio {
namespace {

constinit DeviceOptions current;

} // namespace

void setDeviceOptions(const DeviceOptions& options) {
    current = options;
    // Readers of `deviceOptions` can rely on a block size within the limits.
    current.blockSize = std::clamp(options.blockSize, DeviceOptions::MinBlockSize, DeviceOptions::MaxBlockSize);
}

const DeviceOptions& deviceOptions() {
    return current;
}

bool isRealTime() {
    return current.kind != DeviceKind::Stepped;
}

double deviceTime() {
    if (!isRealTime())
        return SteppedConnection::time();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace audio
