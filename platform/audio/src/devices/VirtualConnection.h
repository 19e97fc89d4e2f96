#pragma once

#include "audio/Connection.h"

#include <vector>

namespace audio {

/// A device that exists only in memory: one microphone and up to two speakers.
class VirtualConnection : public Connection {
protected:
    explicit VirtualConnection(const Format& wanted);

    /// Renders one block from `input_` into `left_` and `right_`.
    void renderBlock();

    std::vector<float> input_;
    std::vector<float> left_;
    std::vector<float> right_;
};

} // namespace audio
