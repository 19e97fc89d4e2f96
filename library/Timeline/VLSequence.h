#pragma once

#include "Timeline/VLPlayable.h"

#include <memory>
#include <typeinfo>
#include <vector>

/// A window of time, both ends included, and the playables that it drives in the order they were added.
class VLSequence : public VLPlayable {
public:
    VLSequence(std::string name, float start, float end);
    VLSequence(float start, float end);

    void begin(VLFrameTimes times) override;
    void end(VLFrameTimes times) override;
    void evaluate(VLFrameTimes times) override;

    void addPlayable(std::shared_ptr<VLPlayable> playable);

    /// Makes a playable, names it after its class and appends it.
    template <typename Playable, typename... Args>
    std::shared_ptr<Playable> addPlayable(Args&&... args) {
        auto playable = std::make_shared<Playable>(std::forward<Args>(args)...);
        playable->setName(typeid(Playable).name());
        elements_.push_back(playable);
        return playable;
    }

    bool isWithin(float time) const { return start_ <= time && time <= end_; }
    bool isWithin(VLFrameTimes times) const { return isWithin(times.time); }

    /// The sequence's own name, which is not the one it has as a playable.
    const std::string& getName() const { return name_; }
    float getStartTime() const { return start_; }
    float getEndTime() const { return end_; }
    const std::vector<std::shared_ptr<VLPlayable>>& getElements() const { return elements_; }

private:
    std::string name_;
    float start_;
    float end_;
    std::vector<std::shared_ptr<VLPlayable>> elements_;
};
