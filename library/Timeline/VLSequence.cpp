/*
 * Passes begin, end and evaluate on to the playables in the order they were added, so where two
 * write the same property the later one wins.
 */
#include "Timeline/VLSequence.h"

VLSequence::VLSequence(std::string name, float start, float end) : name_(std::move(name)), start_(start), end_(end) {}

VLSequence::VLSequence(float start, float end) : VLSequence("Unnamed Sequence", start, end) {}

void VLSequence::begin(VLFrameTimes times) {
    for (const auto& element : elements_)
        element->begin(times);
}

void VLSequence::end(VLFrameTimes times) {
    for (const auto& element : elements_)
        element->end(times);
}

void VLSequence::evaluate(VLFrameTimes times) {
    for (const auto& element : elements_)
        element->evaluate(times);
}

// Must not run while one of the loops above walks the list, since growing a vector can invalidate
// its iterators.
void VLSequence::addPlayable(std::shared_ptr<VLPlayable> playable) {
    elements_.push_back(std::move(playable));
}
