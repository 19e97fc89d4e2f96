#pragma once

#include <string>

namespace audio {

enum class DeviceKind {
    /// PipeWire when its daemon runs, else the sound server when one answers, else JACK when its server runs, else
    /// ALSA's default, else silence.
    Real,
    Silent,  ///< Keeps time on a thread of its own and makes no sound.
    Stepped, ///< Renders only when `SteppedDevice::step` is called.
};

struct DeviceOptions {
    static constexpr int MinBlockSize = 16;
    static constexpr int MaxBlockSize = 8192;

    DeviceKind kind = DeviceKind::Real;
    /// Frames a block. A JACK server dictates its own.
    int blockSize = 128;
    /// The rate of the silent and stepped devices, and the one asked of a sound card.
    double sampleRate = 48000;
};

/// Chooses what both audio back-ends play through. Call it before the audio engine starts.
/// A block size out of bounds is moved to the nearest bound.
void setDeviceOptions(const DeviceOptions& options);
const DeviceOptions& deviceOptions();

/// False on the stepped device. Its blocks have no deadline, so the audio thread may wait there for a
/// reader or a writer that would otherwise cost a gap.
bool isRealTime();

/// Why the real device plays nothing, in the words of the console's line, from "No sound, because" to the remedy.
/// Empty while a device plays, and before the first opens. Any thread.
std::string silenceNotice();

/// Whether the real device has played, or said why it will not, since it was last opened: `silenceNotice` has its
/// last word. A server may take a few seconds to answer. Any thread.
bool isSoundSettled();

/// Seconds on the clock that the device keeps: the steady clock, or the time rendered so far on the
/// stepped device. Any thread.
double deviceTime();

} // namespace audio
