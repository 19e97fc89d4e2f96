#pragma once

#include "Timeline/VLPlayable.h"

#include <functional>
#include <memory>
#include <vector>

/// Passes each call on to its children, but only while a condition holds; the condition is asked anew every time.
class VLConditionalPlayable : public VLPlayable {
public:
    explicit VLConditionalPlayable(std::function<bool()> condition,
                                   std::vector<std::shared_ptr<VLPlayable>> children = {});

    void begin(VLFrameTimes times) override { delegate(&VLPlayable::begin, times); }
    void end(VLFrameTimes times) override { delegate(&VLPlayable::end, times); }
    void evaluate(VLFrameTimes times) override { delegate(&VLPlayable::evaluate, times); }

    bool allowed() const { return condition_(); }

    template <typename Playable, typename... Args>
    void addDelegate(Args&&... args) {
        children_.push_back(std::make_shared<Playable>(std::forward<Args>(args)...));
    }

private:
    void delegate(void (VLPlayable::*call)(VLFrameTimes), VLFrameTimes times);

    std::function<bool()> condition_;
    std::vector<std::shared_ptr<VLPlayable>> children_;
};
