#pragma once

#include "audio/Stream.h"

#include <memory>
#include <string>

namespace juce {
class AudioFormatReader;
}

/// Decodes a file for a stream sound. Of a file with more channels it gives the first two.
class VLCricketAudioStream final : public audio::Stream {
public:
    explicit VLCricketAudioStream(std::string path);
    ~VLCricketAudioStream() override;

    void init() override;
    bool isFailed() const override { return initialized_ && !reader_; }
    int getChannels() const override;
    int getSampleRate() const override;
    int getLength() const override;
    int read(std::int16_t* buffer, int frames) override;
    void setPlayPosition(int frame) override { position_ = frame; }
    int getPlayPosition() const override { return position_; }

private:
    const std::string path_;
    std::unique_ptr<juce::AudioFormatReader> reader_;
    bool initialized_ = false;
    int position_ = 0;
};
