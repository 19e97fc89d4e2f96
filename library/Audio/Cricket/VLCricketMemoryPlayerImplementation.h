#pragma once

#include "Audio/Cricket/VLCricketPlayerImplementation.h"
#include "Misc/VLLifetime.h"

#include <functional>
#include <string>

class VLCricketMemoryPlayerImplementation final : public VLCricketPlayerImplementation {
public:
    VLCricketMemoryPlayerImplementation(const std::string& path, std::function<void(bool)> loaded);
    ~VLCricketMemoryPlayerImplementation() override;

    /// Fades out.
    void stop() override;
    bool isReady() const override { return sound_ != nullptr; }
    std::shared_ptr<VLAudioBuffer> getAudioBuffer() const override { return buffer_; }

private:
    const std::shared_ptr<VLAudioBuffer> buffer_;
    VLLifetime lifetime_;
};
