#pragma once

#include "Audio/Cricket/VLCricketPlayerImplementation.h"

#include <string>

/// The streaming thread opens the file. A player that is started before then plays when it has.
class VLCricketStreamedPlayerImplementation final : public VLCricketPlayerImplementation {
public:
    /// The mixer must have its stream factory.
    explicit VLCricketStreamedPlayerImplementation(const std::string& path);
    ~VLCricketStreamedPlayerImplementation() override;

    /// Fades out.
    void stop() override { sound_->release(); }
    void resume() override;
    bool isReady() const override { return sound_->isReady() || sound_->isPlaying(); }
    int getCurrentPositionInSamples() const override;
};
