#pragma once

#include "Audio/VLAudioEngine.h"
#include "Audio/VLBaseAudioIOCallback.h"

#include <functional>
#include <limits>
#include <span>

namespace bench {

/// While it lives, shows the left channel of every finished block to `listener`, on the audio thread.
class BlockTap final : private VLBaseAudioIOCallback {
public:
    using Listener = std::function<void(std::span<const float>)>;

    explicit BlockTap(Listener listener)
        : VLBaseAudioIOCallback(std::numeric_limits<int>::max()), listener_(std::move(listener)) {
        VLAudioEngine::current()->addAudioIOCallback(this);
    }
    ~BlockTap() { VLAudioEngine::current()->removeAudioIOCallback(this); }

private:
    void audioDeviceIOCallbackInt(const float**, int, float** outputs, int, int frames) override {
        listener_({outputs[0], outputs[0] + frames});
    }

    Listener listener_;
};

} // namespace bench
