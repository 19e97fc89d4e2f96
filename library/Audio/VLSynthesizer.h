#pragma once

#include "Audio/VLAudioEngineLink.h"
#include "Audio/VLSynthItem.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

class VLSynthesizerImplementation;

/// The polyphonic sample player behind the pads and the UI sounds. Items stay the caller's, who unloads
/// them before destroying them. For an item that is not loaded, `play` and the setters do nothing and the
/// getters answer false, 1 and 1. Engine thread only.
class VLSynthesizer {
public:
    VLSynthesizer();
    ~VLSynthesizer();

    /// Decodes on a worker thread. `callback` may be empty. It runs once on the engine thread, unless the
    /// synthesizer is destroyed first, and gets false too when the item was unloaded in the meantime.
    void loadItem(VLSynthItem* item, std::function<void(bool)> callback);
    void unloadItem(VLSynthItem* item);
    /// What still sounds fades out.
    void unloadAllSounds();
    bool isLoaded(VLSynthItem* item) const;

    /// Starts the item from its beginning, and stops the one last played in its choke group.
    void play(VLSynthItem* item);
    void stop(VLSynthItem* item);

    /// Looping, speed and volume also act on what is sounding. Pitch follows speed.
    void setIsLooping(VLSynthItem* item, bool looping);
    bool getIsLooping(VLSynthItem* item) const;
    void setSpeed(float speed);
    void setSpeed(VLSynthItem* item, float speed);
    float getSpeed(VLSynthItem* item) const;
    void setVolume(float volume);
    void setVolume(VLSynthItem* item, float volume);
    float getVolume(VLSynthItem* item) const;

    /// Run on the engine's events: the loaded items are loaded again on each new back-end.
    void createImplementation();
    void destroyImplementation();

private:
    std::map<int, VLSynthItem*> lastInGroup_;
    std::set<VLSynthItem*> items_;
    VLAudioEngineLink link_;
    std::unique_ptr<VLSynthesizerImplementation> implementation_;
};
