#pragma once

#include <functional>
#include <vector>

/// A tree of conditions, evaluated lazily and afresh at every call. Copies are deep.
class VLLogicTree {
public:
    enum class Mode { Leaf, All, Any, None };
    using Condition = std::function<bool()>;

    explicit VLLogicTree(Condition condition);
    explicit VLLogicTree(Mode mode);
    VLLogicTree(const VLLogicTree& other);
    VLLogicTree& operator=(const VLLogicTree& other);

    /// Takes the other's mode, and with it either its condition or its children.
    void importFrom(const VLLogicTree& other);

    /// Each returns the new child's index.
    unsigned addChild(const VLLogicTree& tree);
    unsigned addChild(Condition condition);
    unsigned addAlwaysTrue();
    unsigned addAlwaysFalse();
    /// The later children move down by one.
    void removeChild(unsigned index);

    bool operator()() const;

private:
    Mode mode_ = Mode::Leaf;
    Condition condition_;
    std::vector<VLLogicTree> children_;
};
