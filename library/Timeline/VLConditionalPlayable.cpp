/*
 * Forwards timeline calls to a group of children behind one condition.
 */
#include "Timeline/VLConditionalPlayable.h"

VLConditionalPlayable::VLConditionalPlayable(std::function<bool()> condition,
                                             std::vector<std::shared_ptr<VLPlayable>> children)
    : condition_(std::move(condition)), children_(std::move(children)) {}

void VLConditionalPlayable::delegate(void (VLPlayable::*call)(VLFrameTimes), VLFrameTimes times) {
    // Asked once before the loop, so one call reaches either all children or none.
    if (!allowed())
        return;
    for (const auto& child : children_)
        std::invoke(call, *child, times);
}
