#pragma once

#include "audio/Connection.h"
#include "devices/ServerConnection.h"

namespace audio {

/// Plays through a PipeWire daemon, spoken to in its own protocol, asking its graph for one block a cycle: its service
/// for PulseAudio's clients would keep far more queued. It lives the states of `ServerLife` as the PulseAudio
/// connection does: while there is no daemon it keeps time in silence, and it connects again once one answers. It
/// returns once a daemon has taken the connection, before it answers, and `outcome` then says how the start went. Null
/// when no daemon runs.
std::unique_ptr<Connection> openPipeWire(const Connection::Format& wanted, StartOutcome outcome);

} // namespace audio
