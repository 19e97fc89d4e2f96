#pragma once

#include "engine/Ref.h"

#include <functional>
#include <vector>

class VLDeviceSound;

/// The sound files stored on the device.
class VLDeviceSounds {
public:
    using List = std::vector<engine::RefPtr<VLDeviceSound>>;

    static bool isAvailable() { return true; }
    /// Lists them on a worker; `callback` runs on the engine thread.
    static void requestList(std::function<void(const List&)> callback);
};
