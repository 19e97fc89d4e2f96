/*
 * Plays keyframed tracks by stepping a clock with the scheduler and writing the value of each
 * unmuted track to its target. `play` sets the stretch, mutes rival tracks and starts the clock;
 * `step` advances it, repeats or ends. `halt` is the common way out for `pose`, `stop` and a
 * finished play. Applying a value can run listeners, so the methods that do it hold the owner
 * meanwhile.
 */
#include "ui/Transition.h"

#include "animation/Track.h"
#include "engine/Scheduler.h"
#include "ui/Component.h"

namespace ui {
namespace {

Value valueAt(const Keyframes& frames, float time) {
    const auto& keys = frames.keys;
    // The first key later than `time`, so of several keys at the same time the last one counts,
    // and the division below never has a zero divisor.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end())
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    const auto& last = *std::prev(next);
    if (!frames.property->blends)
        return last.value;
    // With keys at 1 and 3 seconds, time 2 is progress 0.5, shaped by the ease of the key at 3.
    return blend(last.value, next->value, applyEase(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace

Transition::Transition(Component& owner, std::string name) : owner_(&owner), name_(std::move(name)) {}

Transition::~Transition() {
    engine::Scheduler::shared()->unscheduleUpdate(this);
}

float Transition::getLabelTime(const std::string& label) const {
    const auto found = labels_.find(label);
    return found == labels_.end() ? -1 : found->second;
}

void Transition::play(Callback done) {
    play(times_, 0, duration_, std::move(done));
}

void Transition::play(int times, float from, float to, Callback done) {
    if (!owner_)
        return;
    from_ = time_ = from;
    // A stretch that runs backwards shrinks to the single pose at `from`.
    to_ = std::max(from, to);
    timesLeft_ = times;
    done_ = std::move(done);
    playing_ = true;
    paused_ = false;
    // Must come before `apply`, which skips tracks that another transition has muted.
    claimTracks();
    updateClock();
    apply(from);
}

void Transition::pose(float time) {
    halt();
    // Shows all tracks again without muting the rivals, so a rival that is playing still writes at
    // its next step.
    for (Track& track : tracks_)
        track.muted = false;
    apply(time);
}

void Transition::stop() {
    if (!owner_)
        return;
    const engine::RefPtr<Component> alive(owner_);
    // Read before `halt` clears it: a transition that has already ended applies its stop values
    // only, not its last pose.
    const bool wasPlaying = playing_;
    halt();
    for (const Track& track : tracks_) {
        const Keyframes& frames = *track.frames;
        if (!track.muted && (wasPlaying || frames.stopValue))
            frames.property->apply(targetOf(track), frames.stopValue ? *frames.stopValue : valueAt(frames, to_));
    }
}

void Transition::setPaused(bool paused) {
    paused_ = paused;
    updateClock();
}

void Transition::halt() {
    playing_ = false;
    done_ = nullptr;
    updateClock();
}

void Transition::setAutomatic(bool automatic) {
    if (std::exchange(automatic_, automatic) == automatic)
        return;
    // Off stage the play is put off until `stageChanged` sees the owner enter.
    pending_ = automatic && !owner_->isOnStage();
    if (!automatic)
        stop();
    else if (!pending_)
        play();
}

void Transition::stageChanged() {
    // Leaving ends a play in its last pose, so one that ends has nothing to show again when the owner comes back.
    if (automatic_ && !owner_->isOnStage())
        stop();
    else if (automatic_ && (playsOnEveryEntry_ || times_ == Forever || std::exchange(pending_, false)))
        play();
    // Endless plays that are not automatic are neither stopped nor restarted here; their clock
    // rests off stage and goes on from the same time.
    updateClock();
}

void Transition::updateClock() {
    // One that ends must run anywhere, since somebody may be waiting for it; an endless one only where it can be seen.
    const bool runs = playing_ && !paused_ && (timesLeft_ != Forever || owner_->isOnStage());
    if (std::exchange(ticking_, runs) == runs)
        return;
    if (runs)
        engine::Scheduler::shared()->scheduleUpdate(this, [this](float seconds) { step(seconds); });
    else
        engine::Scheduler::shared()->unscheduleUpdate(this);
}

// Also unmutes this transition's own tracks, since it is among the owner's transitions. Two null
// targets match, as both mean the owner.
void Transition::claimTracks() {
    for (Track& track : tracks_) {
        for (const auto& rival : owner_->getTransitions()) {
            for (Track& other : rival->tracks_) {
                if (other.target == track.target && other.frames->property == track.frames->property)
                    other.muted = rival != this;
            }
        }
    }
}

void Transition::step(float seconds) {
    const engine::RefPtr<Component> alive(owner_);
    const float length = to_ - from_;
    time_ += seconds;
    // Carries the time left over into the next run: three runs of 1 second at time 2.25 leave one
    // run at 0.25. A stretch without length skips the loop, which would never end, and finishes
    // below even if it is endless.
    for (; length > 0 && time_ >= to_ && (timesLeft_ == Forever || timesLeft_ > 1); time_ -= length)
        timesLeft_ -= timesLeft_ == Forever ? 0 : 1;
    if (time_ < to_) {
        apply(time_);
        return;
    }
    // Taken out before `halt` drops it, and called last, so that the callback can start a new play
    // without having it overwritten.
    const Callback done = std::move(done_);
    halt();
    apply(to_);
    if (done)
        done();
}

Object& Transition::targetOf(const Track& track) const {
    return track.target ? *track.target : *owner_;
}

void Transition::apply(float time) {
    if (!owner_)
        return;
    const engine::RefPtr<Component> alive(owner_);
    for (const Track& track : tracks_) {
        if (!track.muted)
            track.frames->property->apply(targetOf(track), valueAt(*track.frames, time));
    }
}

} // namespace ui
