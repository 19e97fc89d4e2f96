#pragma once

#include "audio/Connection.h"

#include <functional>
#include <string>

namespace audio {

/// How the first start of a server connection came out, told once on the server client's thread: `failure` is null
/// once the server plays, else it says why nothing will, and `unanswered` whether a server took the connection and
/// did not answer in time.
using StartOutcome = std::function<void(const char* failure, bool unanswered)>;

/// Plays through the desktop's sound server (PulseAudio, or PipeWire's server for the same clients), with a block and a
/// half queued at first. It lives through the server: while there is none it keeps time in silence, and it connects
/// again once one answers. It returns once a server has taken the connection, before it answers, and renders in silence
/// until the server plays; `outcome` then says how the start went. Null, with a clause in `reason`, when no server
/// takes the connection at all.
std::unique_ptr<Connection> openSoundServer(const Connection::Format& wanted, std::string& reason,
                                            StartOutcome outcome);

} // namespace audio
