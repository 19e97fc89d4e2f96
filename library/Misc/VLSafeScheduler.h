#pragma once

#include "Misc/VLLifetime.h"

#include <functional>
#include <string>
#include <vector>

/// Delayed calls on the engine thread that end with their owner. Engine thread only.
class VLSafeScheduler {
public:
    virtual ~VLSafeScheduler();

    /// `delay` is in seconds of frame time.
    void schedule(const std::string& name, float delay, std::function<void()> function);

private:
    std::vector<long> ids_;
    /// For a call that is due in the very frame in which the owner dies, and can no longer be cancelled.
    VLLifetime lifetime_;
};
