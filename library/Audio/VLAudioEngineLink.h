#pragma once

#include <functional>
#include <memory>

namespace bus {
class TokenHolder;
}

/// What ties a player or a synthesizer to the audio engine: its listeners on the engine's bus, and its
/// share of the engine's count of pending reloads. Both end with the link.
class VLAudioEngineLink {
public:
    /// Any of them may be empty.
    struct Listeners {
        std::function<void()> create = {};
        std::function<void()> destroy = {};
        std::function<void()> pause = {};
        std::function<void()> resume = {};
    };

    /// Hears nothing when there is no engine.
    explicit VLAudioEngineLink(Listeners listeners);
    ~VLAudioEngineLink();

    void beginReload();
    void endReload();
    /// Ends the reloads that will never complete, because their implementation is gone.
    void abandonReloads();

private:
    std::unique_ptr<bus::TokenHolder> tokens_;
    int reloads_ = 0;
};
