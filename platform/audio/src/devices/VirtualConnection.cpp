/*
 * Cuts the wanted format down to one input and two outputs, and renders between buffers of one
 * block that are allocated on construction, so that rendering needs no allocation here.
 */
#include "devices/VirtualConnection.h"

#include <algorithm>

namespace audio {

VirtualConnection::VirtualConnection(const Format& wanted)
    : Connection({wanted.sampleRate, wanted.blockSize, std::min(wanted.inputs, 1), std::min(wanted.outputs, 2)}),
      input_(wanted.blockSize),
      left_(wanted.blockSize),
      right_(wanted.blockSize) {}

void VirtualConnection::renderBlock() {
    const float* inputs[] = {input_.data()};
    float* outputs[] = {left_.data(), right_.data()};
    render(inputs, format().inputs, outputs, format().outputs, format().blockSize);
}

} // namespace audio
