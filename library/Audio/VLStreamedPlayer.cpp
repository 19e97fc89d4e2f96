/*
 * Takes a back-end for the file from the current engine and lets it go again; with no current
 * engine, none is made.
 */
#include "Audio/VLStreamedPlayer.h"

#include "Audio/VLAudioEngine.h"
#include "Audio/VLPlayerImplementation.h"
#include "Misc/VLDebug.h"

std::unique_ptr<VLStreamedPlayer> VLStreamedPlayer::createUnique(const std::string& path) {
    return std::make_unique<VLStreamedPlayer>(path);
}

std::shared_ptr<VLStreamedPlayer> VLStreamedPlayer::createShared(const std::string& path) {
    return createUnique(path);
}

VLStreamedPlayer::VLStreamedPlayer(std::string path) : filePath_(std::move(path)) {
    VL_TRACE();
    // Named with its class because a constructor's virtual call cannot reach an override in a
    // subclass.
    VLStreamedPlayer::createImplementation();
}

void VLStreamedPlayer::createImplementation() {
    if (VLAudioEngine* engine = VLAudioEngine::current())
        implementation_ = engine->createStreamedPlayerImplementation(filePath_);
}

void VLStreamedPlayer::destroyImplementation() {
    implementation_.reset();
}
