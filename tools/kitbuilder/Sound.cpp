/*
 * Measures and reshapes stereo sound held as a vector of frames at a fixed rate. The editing
 * methods change that vector in place, and times in seconds become frame counts through framesIn.
 * A recorded pad is trimmed first, then folded if it is a loop, and measured for loudness last,
 * since both steps change what is measured.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace kitbuilder {
namespace {

// Of the sound's own peak.
constexpr float OnsetThreshold = 0.03f;
// Lower than the onset's, so that a slowly dying tail is kept: about 48 dB below the peak, against
// about 30.
constexpr float TailThreshold = 0.004f;
constexpr double OnsetFadeSeconds = 0.0005;
constexpr double TailFadeSeconds = 0.03;

float magnitude(const Sound::Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

double power(const Sound::Frame& frame) {
    return (frame[0] * frame[0] + frame[1] * frame[1]) / 2;
}

void scale(Sound::Frame& frame, float gain) {
    frame = {frame[0] * gain, frame[1] * gain};
}

void mix(Sound::Frame& into, const Sound::Frame& frame) {
    into = {into[0] + frame[0], into[1] + frame[1]};
}

} // namespace

// Rounds to the nearest frame: 0.0005 seconds are 24 frames. The time must not be negative, as the
// result is unsigned.
std::size_t Sound::framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

float Sound::peak() const {
    float peak = 0;
    for (const Frame& frame : frames)
        peak = std::max(peak, magnitude(frame));
    return peak;
}

// Slides a window along, adding the frame that enters and taking off the one that leaves, so the
// cost does not depend on its length. A shorter sound is still divided by the whole window: a
// steady 0.5 for half of it gives about 0.35. The window must hold at least one frame.
float Sound::loudness(double seconds) const {
    const std::size_t window = framesIn(seconds);
    double sum = 0;
    double largest = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        sum += power(frames[i]) - (i >= window ? power(frames[i - window]) : 0);
        largest = std::max(largest, sum);
    }
    return static_cast<float>(std::sqrt(largest / static_cast<double>(window)));
}

void Sound::amplify(float gain) {
    for (Frame& frame : frames)
        scale(frame, gain);
}

void Sound::fadeOut(double seconds) {
    const std::size_t length = std::min(framesIn(seconds), frames.size());
    // Counts back from the last frame, which becomes silent: over four frames the gains from the
    // end are 0, 0.25, 0.5 and 0.75. A sound shorter than the fade is faded throughout.
    for (std::size_t i = 0; i < length; ++i)
        scale(frames[frames.size() - 1 - i], static_cast<float>(i) / static_cast<float>(length));
}

void Sound::add(const Sound& other, std::size_t at) {
    // Starting past the end leaves silence in between. `other` must be another object, since this
    // would change its size too.
    frames.resize(std::max(frames.size(), at + other.frames.size()));
    for (std::size_t i = 0; i < other.frames.size(); ++i)
        mix(frames[at + i], other.frames[i]);
}

void Sound::trim() {
    // The peak is taken once, before either cut. The comparison is strict, so a silent sound loses
    // all its frames.
    const auto louderThan = [loudest = peak()](float share) {
        return [threshold = loudest * share](const Frame& frame) { return magnitude(frame) > threshold; };
    };
    // base() of the reverse iterator points just after the last loud frame, so that frame is kept.
    frames.erase(std::find_if(frames.rbegin(), frames.rend(), louderThan(TailThreshold)).base(), frames.end());
    frames.erase(frames.begin(), std::find_if(frames.begin(), frames.end(), louderThan(OnsetThreshold)));
    fadeOut(TailFadeSeconds);
    // The cut leaves a step, which a loop would sound at every pass.
    std::reverse(frames.begin(), frames.end());
    fadeOut(OnsetFadeSeconds);
    std::reverse(frames.begin(), frames.end());
}

void Sound::fold(std::size_t length) {
    // With a length of 4, frames 5 and 9 are both added to frame 1. A shorter sound is filled up
    // with silence by the resize. The length must not be zero unless there are no frames.
    for (std::size_t i = length; i < frames.size(); ++i)
        mix(frames[i % length], frames[i]);
    frames.resize(length);
}

} // namespace kitbuilder
