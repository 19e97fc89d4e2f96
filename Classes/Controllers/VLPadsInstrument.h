#pragma once

#include "Misc/VLLifetime.h"

#include <functional>
#include <map>
#include <memory>

class VLPadsKit;
class VLSynthItem;
class VLSynthesizer;

/// The sounds of the open kit: one synthesizer item for each pad, found by the pad's note.
/// Engine thread only.
class VLPadsInstrument {
public:
    VLPadsInstrument();
    ~VLPadsInstrument();

    /// Replaces the sounds by those of `kit`. `done` runs when the last one has loaded or failed to;
    /// it is dropped when another `setup` or a `reset` comes first.
    void setup(const VLPadsKit* kit, std::function<void()> done);
    void reset();
    bool isAllLoaded() const { return allLoaded_; }

    /// A note without a sound is ignored.
    void play(int note);
    void stop(int note);
    bool isLooping(int note) const;
    void setSpeed(float speed);
    float getLengthInSeconds(int note) const;

    /// The audio engine pauses as a whole, so the instrument has nothing to do on either.
    void pauseInstrument() {}
    void resumeInstrument() {}

private:
    VLSynthItem* findItem(int note) const;

    // The synthesizer points at the items, so it is declared last and goes first.
    std::map<int, std::shared_ptr<VLSynthItem>> items_;
    size_t loadedCount_ = 0;
    bool allLoaded_ = false;
    VLLifetime loading_;
    std::unique_ptr<VLSynthesizer> synthesizer_;
};
