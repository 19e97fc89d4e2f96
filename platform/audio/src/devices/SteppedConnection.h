#pragma once

#include "devices/VirtualConnection.h"

namespace audio {

/// What `SteppedDevice` drives. One is open at a time.
class SteppedConnection final : public VirtualConnection {
public:
    explicit SteppedConnection(const Format& wanted);
    ~SteppedConnection() override;

    /// It renders on, so that whoever steps it hears the fade and the silence after it.
    void closeOnceFaded(Faded) override {}
    void reopen() override {}

    /// The end of the last block that was begun, in seconds.
    static double time();

private:
    friend class SteppedDevice;
};

} // namespace audio
