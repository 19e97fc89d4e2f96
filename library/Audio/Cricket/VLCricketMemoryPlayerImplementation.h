/*
 * Joins the shared player commands with a loader for the buffer they play from.
 */
#pragma once

#include "Audio/Cricket/VLCricketPlayerImplementation.h"
#include "Audio/VLAudioBufferHolder.h"

class VLCricketMemoryPlayerImplementation final : public VLCricketPlayerImplementation, private VLAudioBufferHolder {
public:
    VLCricketMemoryPlayerImplementation(const std::string& path, std::function<void(bool)> loaded);
    ~VLCricketMemoryPlayerImplementation() override;

    /// Fades out.
    void stop() override;
    // False while the buffer loads, and for good after a failed load, since only a success makes
    // the sound.
    bool isReady() const override { return sound_ != nullptr; }
    std::shared_ptr<VLAudioBuffer> getAudioBuffer() const override { return buffer_; }
};
