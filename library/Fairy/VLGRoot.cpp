/*
 * Plays a package's sound by resolving its file to a full path, registering it with the sound
 * controller under the file's name, and starting it once the controller reports it loaded.
 */
#include "Fairy/VLGRoot.h"

#include "Misc/VLDebug.h"
#include "SoundEffects/VLSoundController.h"
#include "engine/FileUtils.h"

VLGRoot* VLGRoot::create(engine::Scene* scene, int zOrder) {
    return engine::create<VLGRoot>(scene, zOrder);
}

void VLGRoot::playSound(const std::string& file, float volume) {
    if (volume <= 0 || !isSoundEnabled())
        return;
    VLDebug::verb(VL_TAG, "Playing groot sound");
    const std::string path = engine::FileUtils::shared()->fullPathForFilename(file);
    // Captures copies and not `this`, so the callback does not depend on the root still existing.
    VLSoundController::shared()->addSound(file, path, [file, path](bool loaded) {
        if (loaded)
            VLSoundController::shared()->play(file);
        else
            VLDebug::error("VLGRoot", "Failed to load sound for GRoot on path " + path);
    });
}
