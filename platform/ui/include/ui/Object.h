#pragma once

#include "engine/Geometry.h"
#include "ui/EventTarget.h"
#include "ui/Style.h"

#include <string>

namespace engine {
class Canvas;
class Node;
} // namespace engine

namespace ui {

class Component;
class Container;
class Group;
class PageBinding;
class Placement;
class Root;

/// Base of everything on a screen. Lengths are in UI units (see `Screen`), the origin is top left.
/// A parent holds its children; whoever keeps an object that has no parent holds it in an `engine::RefPtr`.
class Object : public EventTarget {
public:
    Object();
    ~Object() override;

    /// Called by `engine::create`. Subclasses that override it call this first.
    virtual bool init();

    template <typename T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    /// "ui://Package/item" for an object made from an item, else empty.
    const std::string& getItemUrl() const { return itemUrl_; }

    Component* getParent() const { return parent_; }
    /// The parent, or the loader that shows this object.
    Object* getOwner() const;
    /// What lays this object out and draws it, and where its events bubble to: its group, its parent or its loader.
    Container* getHolder() const { return holder_; }
    /// Null while the object is under no root.
    Root* getRoot();
    void removeFromParent();
    /// Whether the object is under the root of the running scene.
    bool isOnStage() const { return onStage_; }
    Group* getGroup() const { return group_; }
    /// Makes the object a member of a group of its parent, before or after it is added to that parent.
    void setGroup(Group* group);
    /// The engine node that shows the object. Nodes added to it are in the object's own coordinates.
    engine::Node* getNode() const { return node_; }

    // Position and size. A value given here that differs from the current one replaces the package's rule for it.

    /// Of the top left corner, in the parent's coordinates; scale and rotation do not change it.
    engine::Vec2 getPosition() const;
    float getX() const { return getPosition().x; }
    float getY() const { return getPosition().y; }
    void setPosition(engine::Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setX(float x) { setPosition(x, getY()); }
    void setY(float y) { setPosition(getX(), y); }
    engine::Size getSize() const { return size_; }
    float getWidth() const { return size_.width; }
    float getHeight() const { return size_.height; }
    void setSize(engine::Size size);
    void setSize(float width, float height) { setSize({width, height}); }
    void setWidth(float width) { setSize(width, size_.height); }
    void setHeight(float height) { setSize(size_.width, height); }
    /// Room between the box and the children or text inside it.
    const Insets& getPadding() const { return padding_; }
    void setPadding(const Insets& padding);
    /// The box inside the padding, in the object's own coordinates.
    engine::Rect getContentBox() const;

    /// Global coordinates are the root's.
    engine::Vec2 localToGlobal(engine::Vec2 point = {}) const;
    engine::Vec2 globalToLocal(engine::Vec2 point) const;

    // Looks that leave the layout alone.

    /// The point that scale and rotation keep still, as fractions of the size. The centre by default.
    engine::Vec2 getPivot() const { return pivot_; }
    void setPivot(engine::Vec2 pivot);
    void setPivot(float x, float y) { setPivot({x, y}); }
    /// When set, the pivot is drawn at the object's position, in place of its corner.
    void setAnchored(bool anchored);
    engine::Vec2 getScale() const { return scale_; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(engine::Vec2 scale);
    void setScale(float x, float y) { setScale({x, y}); }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);
    /// Shifts what is drawn and touched away from the position.
    engine::Vec2 getOffset() const { return offset_; }
    void setOffset(engine::Vec2 offset);
    float getAlpha() const { return alpha_; }
    void setAlpha(float alpha);
    const BoxStyle& getStyle() const { return style_; }
    void setStyle(const BoxStyle& style);
    /// The colour of a text or icon; the tint of a shape or picture. White by default.
    engine::Color4 getColor() const { return color_; }
    void setColor(engine::Color4 color);

    /// True when neither `setVisible` nor the package's `if` hides the object.
    bool isVisible() const { return visible_ && onPage_; }
    void setVisible(bool visible);
    /// On stage and visible, as are all its ancestors.
    bool isShowing() const;
    /// Siblings with a higher order are drawn on top; equal ones in child order.
    int getSortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // Touch.

    /// When false, neither the object nor anything in it takes touches.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Whether the object's own box stops touches. Components are opaque by default. Shapes, pictures, texts and groups
    /// are not, but take touches once they are listened to for them; a group also does when it has a fill.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    /// A disabled object is dimmed and takes no touches.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setPressEffect(PressEffect effect) { pressEffect_ = effect; }
    /// The asset that the root plays on a click; empty for none.
    const std::string& getSound() const { return sound_; }
    void setSound(const std::string& file) { sound_ = file; }
    void setSoundVolume(float volume) { soundVolume_ = volume; }
    void addClickListener(EventHandler handler, int tag = NoTag);
    void removeClickListener(int tag = NoTag);
    /// The innermost object that takes a touch at `point`, given in this object's coordinates; null when none does.
    virtual Object* hitTest(engine::Vec2 point);

    /// A text's content, or a component's title: the text of its child "title". Other objects have none.
    virtual const std::string& getText() const;
    virtual void setText(const std::string& text);

protected:
    /// The object has been built from its package: children, controllers and transitions exist.
    virtual void onConstruct() {}
    /// The object has come on stage, or is leaving it. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    /// Runs after the children were laid out for the new size.
    virtual void onSizeChanged() {}

    /// Paints the box.
    virtual void draw(engine::Canvas& canvas);
    /// The size of the content with its padding. `limit` is infinite where the size is open.
    virtual engine::Size measure(engine::Size limit);
    /// Places whatever is inside the box.
    virtual void arrange() {}
    /// The content's size may have changed.
    void requestLayout();
    void requestRedraw();
    /// Whether a touch inside the box stops here.
    virtual bool takesTouches() const;

private:
    friend class Builder;
    friend class Component;
    friend class Container;
    friend class Layout;
    friend class List;
    friend class Loader;
    friend class ObjectNode;
    friend class Placement;
    friend class Root;
    friend class Scroller;
    friend class StageNode;
    friend class TouchRouter;
    friend class VirtualRows;

    /// In the holder's coordinates.
    engine::Rect getBox() const { return {position_, size_}; }
    void place(const engine::Rect& box);
    void setOnStage(bool onStage);
    void setOnPage(bool onPage);
    void visibilityChanged();
    void countPress(int fingers);
    bool isReachable() const { return isVisible() && touchable_ && enabled_; }
    /// From this object's coordinates to its holder's, without the press effect.
    engine::Transform getTransform() const;
    engine::Vec2 getPivotPosition() const;
    engine::Transform getGlobalTransform() const;
    void updateNode();
    /// Stores a value that the node shows.
    template <typename T>
    void changeLook(T& member, const T& value);

    std::string name_;
    std::string itemUrl_;
    std::string sound_;
    Component* parent_ = nullptr;
    engine::RefPtr<Group> group_;
    Container* holder_ = nullptr;
    engine::RefPtr<engine::Node> node_;
    std::unique_ptr<Placement> placement_;
    std::vector<std::unique_ptr<PageBinding>> bindings_;
    engine::Vec2 position_;
    engine::Size size_;
    Insets padding_;
    engine::Vec2 pivot_{0.5f, 0.5f};
    engine::Vec2 scale_{1, 1};
    engine::Vec2 offset_;
    BoxStyle style_;
    engine::Color4 color_ = engine::White;
    float rotation_ = 0;
    float alpha_ = 1;
    float soundVolume_ = 1;
    float pressDepth_ = 0;
    int sortingOrder_ = 0;
    int childIndex_ = 0;
    int pressingFingers_ = 0;
    PressEffect pressEffect_ = PressEffect::None;
    bool anchored_ = false;
    bool visible_ = true;
    bool onPage_ = true;
    bool touchable_ = true;
    bool opaque_ = false;
    bool enabled_ = true;
    bool onStage_ = false;
    bool layoutStale_ = false;
};

} // namespace ui
