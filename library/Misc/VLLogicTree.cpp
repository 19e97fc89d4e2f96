/*
 * Evaluates nested conditions: a leaf calls its function, and the other modes combine the results
 * of their children, which are trees themselves. Nothing is cached, so a condition's result may
 * differ from call to call.
 */
#include "Misc/VLLogicTree.h"

#include <algorithm>

VLLogicTree::VLLogicTree(Condition condition) : condition_(std::move(condition)) {}

// A tree made with Mode::Leaf has no condition, and calling it throws std::bad_function_call.
VLLogicTree::VLLogicTree(Mode mode) : mode_(mode) {}

VLLogicTree::VLLogicTree(const VLLogicTree& other) {
    importFrom(other);
}

VLLogicTree& VLLogicTree::operator=(const VLLogicTree& other) {
    importFrom(other);
    return *this;
}

void VLLogicTree::importFrom(const VLLogicTree& other) {
    mode_ = other.mode_;
    if (mode_ == Mode::Leaf)
        condition_ = other.condition_;
    else if (mode_ == Mode::All || mode_ == Mode::Any || mode_ == Mode::None)
        children_ = other.children_;
}

// The child is a copy, so later changes to `tree` do not reach it.
unsigned VLLogicTree::addChild(const VLLogicTree& tree) {
    children_.push_back(tree);
    return static_cast<unsigned>(children_.size() - 1);
}

unsigned VLLogicTree::addChild(Condition condition) {
    return addChild(VLLogicTree(std::move(condition)));
}

unsigned VLLogicTree::addAlwaysTrue() {
    return addChild([] { return true; });
}

unsigned VLLogicTree::addAlwaysFalse() {
    return addChild([] { return false; });
}

// The index must be that of an existing child.
void VLLogicTree::removeChild(unsigned index) {
    children_.erase(children_.begin() + index);
}

bool VLLogicTree::operator()() const {
    const auto holds = [](const VLLogicTree& child) { return child(); };
    switch (mode_) {
    // Children run in order until one decides the result. With no children, All and None are true
    // and Any is false.
    case Mode::All: return std::all_of(children_.begin(), children_.end(), holds);
    case Mode::Any: return std::any_of(children_.begin(), children_.end(), holds);
    case Mode::None: return std::none_of(children_.begin(), children_.end(), holds);
    default: return condition_();
    }
}
