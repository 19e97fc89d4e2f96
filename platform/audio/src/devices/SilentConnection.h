#pragma once

#include "devices/VirtualConnection.h"

#include <condition_variable>
#include <thread>

namespace audio {

/// Asks for blocks at the pace of a sound card, and throws them away.
class SilentConnection final : public VirtualConnection {
public:
    explicit SilentConnection(const Format& wanted);
    ~SilentConnection() override;

private:
    void run();

    std::mutex closingLock_;
    std::condition_variable closingChanged_;
    bool closing_ = false;
    std::thread thread_;
};

} // namespace audio
