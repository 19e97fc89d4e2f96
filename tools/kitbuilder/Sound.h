#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace kitbuilder {

/// Stereo samples.
struct Sound {
    static constexpr int Rate = 48000;
    using Frame = std::array<float, 2>;

    static std::size_t framesIn(double seconds);

    float peak() const;
    /// The root mean square of the loudest stretch of that length.
    float loudness(double seconds) const;

    void amplify(float gain);
    void fadeOut(double seconds);
    /// Mixes `other` in from frame `at` on, growing as needed.
    void add(const Sound& other, std::size_t at);
    /// Cuts off what is next to silent at both ends.
    void trim();
    /// Makes it `length` frames long. What rings on past the end sounds at the start, so that it loops without a seam.
    void fold(std::size_t length);

    std::vector<Frame> frames;
};

} // namespace kitbuilder
