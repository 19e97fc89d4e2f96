#pragma once

#include "audio/Connection.h"

#include <string>

namespace audio {

/// Plays through a PipeWire daemon, spoken to natively, asking its graph for one block at a time: its PulseAudio
/// service would keep far more queued. It lives through the daemon: while there is none it keeps time in silence, and it
/// connects again once one answers. Null with an empty `reason` when no daemon runs; null with a clause in `reason`
/// when one runs and will not play, `unanswered` then saying whether it took the connection and did not answer in time.
std::unique_ptr<Connection> openPipeWire(const Connection::Format& wanted, std::string& reason, bool& unanswered);

} // namespace audio
