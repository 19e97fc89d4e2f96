#pragma once

#include "engine/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui {

class Component;
class Object;
struct Track;

/// Keyframed tracks on a component and its children. Times are in seconds.
/// Playing applies the first pose at once, and takes its properties over from the component's other transitions.
class Transition : public engine::Ref {
public:
    using Callback = std::function<void()>;

    static constexpr int Forever = -1;

    Transition(Component& owner, std::string name);
    ~Transition() override;

    const std::string& getName() const { return name_; }
    float getDuration() const { return duration_; }
    /// -1 when there is no such label.
    float getLabelTime(const std::string& label) const;

    /// Plays from the start as often as the package says, once by default. Playing again drops the earlier `done`.
    void play(Callback done = nullptr);
    /// Plays the stretch `times` times, or `Forever`.
    void play(int times, float from, float to, Callback done = nullptr);
    /// Stops playing and shows the pose at `time`.
    void pose(float time);
    /// Ends a playing transition in its last pose and drops `done`. The package's `stop` keys apply even after the end.
    void stop();
    void setPaused(bool paused);
    /// Also true while paused.
    bool isPlaying() const { return playing_; }

private:
    friend class Builder;
    friend class Component;

    void step(float seconds);
    void apply(float time);
    Object& targetOf(const Track& track) const;
    void claimTracks();
    void stageChanged();
    void setAutomatic(bool automatic);
    void halt();
    void updateClock();

    Component* owner_;
    std::string name_;
    std::vector<Track> tracks_;
    std::map<std::string, float> labels_;
    Callback done_;
    float duration_ = 0;
    float from_ = 0;
    float to_ = 0;
    float time_ = 0;
    int times_ = 1;
    int timesLeft_ = 0;
    /// Plays by itself while its owner is on stage: from the moment that its condition comes true, or on each entry.
    bool automatic_ = false;
    bool playsOnEveryEntry_ = false;
    /// Its condition came true while the owner was off stage.
    bool pending_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool ticking_ = false;
};

} // namespace ui
