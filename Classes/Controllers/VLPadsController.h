#pragma once

#include "Components/VLPadComponent.h"
#include "Controllers/VLPadsInstrument.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLLifetime.h"
#include "Models/VLPadsKit.h"
#include "engine/Ref.h"
#include "ui/UIEvent.h"

#include <functional>
#include <map>

/// Turns touches on the pad cells into sound: gates and filters presses, lights the cell, applies the
/// choke groups and plays the instrument. Engine thread only.
class VLPadsController : public engine::Ref {
public:
    /// Answers whether a press on the cell at that grid index counts.
    using Filter = std::function<bool(VLPadComponent* cell, int index)>;

    explicit VLPadsController(VLPadCells pads);
    static VLPadsController* create(VLPadCells pads);
    bool init();

    /// Loads the kit's sounds, then shows its pads and runs `done`. A later `setKit` drops `done`.
    virtual void setKit(VLPadsKit* kit, std::function<void()> done);

    virtual void play(VLPadComponent* cell);
    virtual void stop(VLPadComponent* cell);
    virtual void stopAll();
    virtual void stopAllAnimations();

    virtual void padPressed(VLPadComponent* cell);
    virtual void padReleased(VLPadComponent* cell);
    /// Plays a pad for the user, also while input is disabled.
    void pressAndRelease(VLPadComponent* cell);

    /// Null when the kit has no pad at that grid index.
    virtual VLPad* getPadForIndex(int index) const;
    virtual void updatePads();
    /// Silences the cell that last played in the pad's group. False when that was `cell`'s own loop,
    /// which the press has then ended.
    virtual bool handleGroup(VLPad* pad, VLPadComponent* cell);

    /// Roll-over and roll-out, so that a finger that slides across the grid plays every pad it meets.
    virtual ui::UIEvent getEventTypeForTouchBegin() const { return ui::UIEvent::RollOver; }
    virtual ui::UIEvent getEventTypeForTouchEnd() const { return ui::UIEvent::RollOut; }

    void updateInstrumentSpeed(float speed) { instrument_.setSpeed(speed); }
    void resumeInstrument() { instrument_.resumeInstrument(); }
    void pauseInstrument() { instrument_.pauseInstrument(); }
    const VLPadsInstrument& getInstrument() const { return instrument_; }

    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    bool isInputEnabled() const { return inputEnabled_; }
    void setFilter(Filter filter) { filter_ = std::move(filter); }
    const Filter& getFilter() const { return filter_; }

private:
    int indexOf(const VLPadComponent* cell) const;

    engine::RefPtr<VLPadsKit> kit_;
    Filter filter_;
    VLPadCells pads_;
    std::map<int, VLPadComponent*> groups_;
    VLPadsInstrument instrument_;
    bool inputEnabled_ = true;
    VLEventTokens tokens_;
    VLLifetime lifetime_;
};
