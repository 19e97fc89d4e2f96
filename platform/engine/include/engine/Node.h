#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Canvas;

/// An element of the scene tree. It holds its children and is drawn beneath them. Its own space runs from (0, 0) at its
/// top left to its content size. Engine thread only.
class Node : public Ref {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    /// Drops the node's scheduled calls and its input listeners.
    ~Node() override;

    virtual bool init() { return true; }

    /// Takes `child` from its former parent, if any. Children are drawn by rising z order, equal ones as they were
    /// added.
    void addChild(Node* child, int zOrder);
    void addChild(Node* child) { addChild(child, child->zOrder_); }
    /// The child keeps its scheduled calls, paused. Does nothing when `child` is not a child.
    void removeChild(Node* child);
    void removeAllChildren();
    /// Destroys the node when its parent was its last holder.
    void removeFromParent();
    Node* getParent() const { return parent_; }
    /// In drawing order.
    const std::vector<RefPtr<Node>>& getChildren() const;
    Node* getChildByName(const std::string& name) const;

    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }

    /// Where the anchor point lies in the parent's space.
    void setPosition(Vec2 position) { change(position_, position); }
    Vec2 getPosition() const { return position_; }
    /// The point about which the node scales and turns, as a fraction of its size; (0, 0) at first.
    void setAnchorPoint(Vec2 anchor) { change(anchor_, anchor); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setContentSize(Size size) { change(size_, size); }
    Size getContentSize() const { return size_; }
    void setScale(Vec2 scale) { change(scale_, scale); }
    Vec2 getScale() const { return scale_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    float getRotation() const { return rotation_; }
    /// From 0 to 1; it fades the children too.
    void setAlpha(float alpha);
    float getAlpha() const { return alpha_; }
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    /// Cuts the node and its children off at its content size.
    void setClipping(bool clipping) { change(clipping_, clipping); }
    bool isClipping() const { return clipping_; }

    Transform getNodeToParentTransform() const;
    /// The world is the design space, in which touches arrive.
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getNodeToWorldTransform().inverse().apply(point); }

    /// True between `onEnter` and `onExit`, that is while the node is part of the running scene.
    bool isRunning() const { return running_; }
    /// The four hooks reach the children through the base, so an override calls it. They come in this order.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Lets the node's scheduled calls run. `onEnter` calls it after the children have entered.
    virtual void resume();
    /// Holds the node's scheduled calls. `onExit` calls it.
    virtual void pause();

    /// Has `update` called every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// Calls `callback` once after `delay` seconds of running. Replaces the node's timer of the same name.
    void scheduleOnce(const std::string& name, float delay, std::function<void()> callback);
    void unschedule(const std::string& name);

    /// Asks for a new frame if the node is on show. The setters above do so themselves; a subclass calls it whenever
    /// what `draw` paints has changed.
    void setNeedsRedraw() const;
    /// Draws the node and its children into the parent's space.
    void visit(Canvas& canvas);

protected:
    /// Paints the node in its own space. It must not add or remove nodes.
    virtual void draw(Canvas& /*canvas*/) {}
    /// Runs after `draw`, in the same canvas state. Override it to clip or tint the children, or to paint over them.
    virtual void drawChildren(Canvas& canvas);

    /// Stores a value that shows on screen, and asks for a frame when it differs from the old one.
    template <typename T>
    void change(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        setNeedsRedraw();
    }

private:
    void forEachChild(void (Node::*hook)(), bool whenRunning);
    void pauseUnlessRunning();

    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float alpha_ = 1;
    int zOrder_ = 0;
    bool visible_ = true;
    bool clipping_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    mutable bool childrenSorted_ = true;
};

} // namespace engine
