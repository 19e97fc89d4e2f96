#pragma once

#include "devices/VirtualConnection.h"

namespace audio {

/// What `SteppedDevice` drives. One is open at a time.
class SteppedConnection final : public VirtualConnection {
public:
    explicit SteppedConnection(const Format& wanted);
    ~SteppedConnection() override;

    /// The end of the last block that was begun, in seconds.
    static double time();

private:
    friend class SteppedDevice;
};

} // namespace audio
