#pragma once

#include <functional>

class VLSynthItem;

/// A back-end's side of one `VLSynthesizer`. Items stay the caller's and are told apart by address.
/// For an item that is not loaded, setters do nothing and getters answer false, 1 and 1.
/// Engine thread only.
class VLSynthesizerImplementation {
public:
    virtual ~VLSynthesizerImplementation() = default;

    virtual void play(VLSynthItem* item) = 0;
    virtual void stop(VLSynthItem* item) = 0;
    /// `loaded` may be empty. It runs once on the engine thread, unless this object is deleted first, and
    /// gets false when the item was unloaded in the meantime.
    virtual void loadItem(VLSynthItem* item, std::function<void(bool)> loaded) = 0;
    virtual void unloadItem(VLSynthItem* item) = 0;
    virtual void unloadAll() = 0;
    virtual bool isLoaded(VLSynthItem* item) const = 0;
    virtual void setIsLooping(VLSynthItem* item, bool looping) = 0;
    virtual bool getIsLooping(VLSynthItem* item) const = 0;
    virtual void setSpeed(float speed) = 0;
    virtual void setSpeed(VLSynthItem* item, float speed) = 0;
    virtual float getSpeed(VLSynthItem* item) const = 0;
    virtual void setVolume(float volume) = 0;
    virtual void setVolume(VLSynthItem* item, float volume) = 0;
    virtual float getVolume(VLSynthItem* item) const = 0;
};
