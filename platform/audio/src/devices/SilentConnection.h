#pragma once

#include "devices/BlockClock.h"
#include "devices/VirtualConnection.h"

namespace audio {

/// Asks for blocks at the pace of a sound card, and throws them away.
class SilentConnection final : public VirtualConnection {
public:
    explicit SilentConnection(const Format& wanted);
    ~SilentConnection() override { clock_.stop(); }

private:
    BlockClock clock_;
};

} // namespace audio
