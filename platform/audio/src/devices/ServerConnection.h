#pragma once

#include "audio/Connection.h"

#include <string>

namespace audio {

/// Plays through the desktop's sound server (PulseAudio, or PipeWire's server for the same clients), with a block and a
/// half queued at first. It lives through the server: while there is none it keeps time in silence, and it connects
/// again once one answers. Null, with a clause in `reason`, when no server answers or none will play; `unanswered` then
/// says whether a server took the connection and did not answer in time.
std::unique_ptr<Connection> openSoundServer(const Connection::Format& wanted, std::string& reason, bool& unanswered);

} // namespace audio
