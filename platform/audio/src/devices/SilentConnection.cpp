/*
 * Renders and discards one block every blockSize / sampleRate seconds, on a clock that starts with
 * the connection.
 */
#include "devices/SilentConnection.h"

namespace audio {

SilentConnection::SilentConnection(const Format& wanted)
    : VirtualConnection(wanted),
      clock_(std::chrono::round<BlockClock::Clock::duration>(
                 std::chrono::duration<double>(format().blockSize / format().sampleRate)),
             [this] { renderBlock(); }) {
    clock_.start();
}

} // namespace audio
