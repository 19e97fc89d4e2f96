#include "Audio/Cricket/VLCricketStreamedPlayerImplementation.h"

#include "Misc/VLDebug.h"
#include "audio/Mixer.h"

VLCricketStreamedPlayerImplementation::VLCricketStreamedPlayerImplementation(const std::string& path) {
    VL_TRACE();
    sound_ = audio::Mixer::shared().createStreamSound(path);
}

VLCricketStreamedPlayerImplementation::~VLCricketStreamedPlayerImplementation() {
    VL_TRACE();
    sound_.reset();
}

void VLCricketStreamedPlayerImplementation::resume() {
    // Also while the pause still fades out.
    if (!isPlaying())
        play();
}

int VLCricketStreamedPlayerImplementation::getCurrentPositionInSamples() const {
    const int position = VLCricketPlayerImplementation::getCurrentPositionInSamples();
    // Callers know the end of a streamed sound by a position beyond its length.
    const bool ended = position > 0 && position == sound_->getLength() && !sound_->isPlaying();
    return ended ? position + 1 : position;
}
