/*
 * Implements the tree of nodes: ownership, order, transforms, lifecycle hooks, timers and drawing.
 * A parent holds references to its children, while a child has a plain pointer back. Hooks pass
 * down the tree and may change it, so the code works on copies, keeps nodes alive and checks the
 * state again after each hook. Entering resumes a node's timers and leaving pauses them.
 */
#include "engine/Node.h"

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

Node::~Node() {
    Scheduler::shared()->unscheduleAll(this);
    EventDispatcher::shared()->removeListenersOf(this);
    // Others may still hold a child, which must not keep a pointer to this node.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Node::addChild(Node* child, int zOrder) {
    // Leaving the old parent could release the last reference.
    const RefPtr<Node> held = child;
    child->removeFromParent();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // Adding at the end keeps the order only if the last child's is not higher: after 0 and 5,
    // adding 5 keeps it and adding 3 does not.
    childrenSorted_ = childrenSorted_ && (children_.empty() || children_.back()->zOrder_ <= zOrder);
    children_.push_back(held);
    if (running_) {
        child->onEnter();
        // If this node's own transition is unfinished, the child gets the hook along with it
        // later. onEnter may also have removed the child again.
        if (transitionFinished_ && child->running_ && !child->transitionFinished_)
            child->onEnterTransitionDidFinish();
    }
    child->setNeedsRedraw();
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this)
        return;
    const RefPtr<Node> held = child;
    // Asked for first, since a node that is no longer running asks for nothing.
    child->setNeedsRedraw();
    if (child->running_)
        child->onExitTransitionDidStart();
    if (child->running_)
        child->onExit();
    // A hook may have moved it already.
    if (child->parent_ != this)
        return;
    child->parent_ = nullptr;
    std::erase(children_, held);
}

void Node::removeAllChildren() {
    while (!children_.empty())
        removeChild(children_.back());
}

void Node::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    // Sorted only when someone asks. The stable sort leaves children of equal order as they were
    // added.
    if (!std::exchange(childrenSorted_, true))
        std::stable_sort(children_.begin(), children_.end(), [](Node* a, Node* b) { return a->zOrder_ < b->zOrder_; });
    return children_;
}

Node* Node::getChildByName(const std::string& name) const {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&](Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    if (parent_ && zOrder != zOrder_)
        parent_->childrenSorted_ = false;
    change(zOrder_, zOrder);
}

void Node::setAlpha(float alpha) {
    // Asked for on both sides of the change, since a node that does not show asks for nothing.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha != alpha_)
        setNeedsRedraw();
    change(alpha_, alpha);
}

void Node::setVisible(bool visible) {
    if (visible != visible_)
        setNeedsRedraw();
    change(visible_, visible);
}

Transform Node::getNodeToParentTransform() const {
    Transform transform = Transform::translation(position_);
    if (rotation_ != 0)
        transform = transform * Transform::rotation(rotation_);
    // The anchor's offset is scaled too, which puts the anchor at the position: size 100 by 50,
    // anchor 0.5 and scale 2 shift by -100 and -50.
    return transform *
           Transform{
               scale_.x, 0, 0, scale_.y, -anchor_.x * size_.width * scale_.x, -anchor_.y * size_.height * scale_.y};
}

Transform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their hooks is entered by
    // addChild, and the loop passes over it because it is running.
    running_ = true;
    transitionFinished_ = false;
    forEachChild(&Node::onEnter, false);
    resume();
}

void Node::onEnterTransitionDidFinish() {
    if (!std::exchange(transitionFinished_, true))
        forEachChild(&Node::onEnterTransitionDidFinish, true);
}

void Node::onExitTransitionDidStart() {
    forEachChild(&Node::onExitTransitionDidStart, true);
}

void Node::onExit() {
    running_ = false;
    pause();
    forEachChild(&Node::onExit, true);
}

void Node::forEachChild(void (Node::*hook)(), bool whenRunning) {
    // A hook may add and remove children.
    const auto children = getChildren();
    for (const auto& child : children) {
        if (child->parent_ == this && child->running_ == whenRunning)
            (child.get()->*hook)();
    }
}

void Node::resume() {
    Scheduler::shared()->setPaused(this, false);
}

void Node::pause() {
    Scheduler::shared()->setPaused(this, true);
}

void Node::pauseUnlessRunning() {
    // A timer added outside the running tree waits until onEnter resumes it.
    if (!running_)
        Scheduler::shared()->setPaused(this, true);
}

void Node::scheduleUpdate() {
    // The reference keeps the node alive if its update removes it from the tree.
    Scheduler::shared()->scheduleUpdate(this, [this](float dt) { RefPtr<Node>(this)->update(dt); });
    pauseUnlessRunning();
}

void Node::unscheduleUpdate() {
    Scheduler::shared()->unscheduleUpdate(this);
}

void Node::scheduleOnce(const std::string& name, float delay, std::function<void()> callback) {
    Scheduler::shared()->scheduleOnce(this, name, delay, [this, callback = std::move(callback)] {
        const RefPtr<Node> held = this;
        callback();
    });
    pauseUnlessRunning();
}

void Node::unschedule(const std::string& name) {
    Scheduler::shared()->unschedule(this, name);
}

void Node::setNeedsRedraw() const {
    if (!running_ || Director::shared()->needsRedraw())
        return;
    // A hidden or fully transparent ancestor hides the change, so no frame is needed.
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_ || node->alpha_ == 0)
            return;
    }
    Director::shared()->requestRedraw();
}

void Node::visit(Canvas& canvas) {
    if (!visible_ || alpha_ == 0)
        return;
    // Undoes the transform, alpha and clip on each way out, so siblings start from the parent's
    // state.
    const Canvas::Scope scope(canvas);
    canvas.transform(getNodeToParentTransform());
    canvas.multiplyAlpha(alpha_);
    if (clipping_) {
        // Only a clipping node can be skipped with its children, since otherwise they may draw
        // outside its size.
        if (!canvas.isVisible({{}, size_}))
            return;
        canvas.clip({{}, size_});
    }
    draw(canvas);
    drawChildren(canvas);
}

void Node::drawChildren(Canvas& canvas) {
    for (const auto& child : getChildren())
        child->visit(canvas);
}

} // namespace engine
