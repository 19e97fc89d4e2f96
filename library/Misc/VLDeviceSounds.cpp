/*
 * Gets a list of paths joined by ";" from the Java side and turns those that exist into sound
 * objects named after their files. `requestList` runs this search as a pool task and passes the
 * result to the callback in the task's completion step.
 */
#include "Misc/VLDeviceSounds.h"

#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "Models/VLDeviceSound.h"
#include "engine/Jni.h"
#include "engine/TaskPool.h"

#include <memory>

namespace {

VLDeviceSounds::List findSounds() {
    const auto paths =
        engine::jni::callStatic<std::string>("com/velmostudios/velmolib/files/FileUtils", "getDeviceSoundsPaths");
    VLDeviceSounds::List sounds;
    for (const auto& path : VLString::split(paths, ';')) {
        if (!VLFile::exists(path))
            continue;
        const auto& sound = sounds.emplace_back(engine::makeRef<VLDeviceSound>());
        sound->setName(VLPath::fileNameWithoutExtension(path));
        sound->setFilePath(path);
    }
    return sounds;
}

} // namespace

void VLDeviceSounds::requestList(std::function<void(const List&)> callback) {
    // Both lambdas outlive this call, so they share ownership of the list: the first fills it, the
    // second reads it afterwards.
    const auto sounds = std::make_shared<List>();
    engine::TaskPool::shared()->enqueue([sounds] { *sounds = findSounds(); },
                                        [sounds, callback = std::move(callback)] {
                                            if (callback)
                                                callback(*sounds);
                                        });
}
