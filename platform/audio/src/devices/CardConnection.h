#pragma once

#include "audio/Connection.h"

#include <string>

namespace audio {

/// Opens JACK when its server runs, else (with `alsa`) ALSA's default, and prints nothing. Without a microphone it
/// opens the output alone. Null, with a clause in `reason`, when nothing can play.
std::unique_ptr<Connection> openSoundCard(const Connection::Format& wanted, std::string& reason, bool alsa);

} // namespace audio
