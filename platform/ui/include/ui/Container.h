#pragma once

#include "ui/Object.h"

namespace ui {

class Scroller;

enum class Flow { Free, Row, Column, Grid };

/// How a container places its members.
struct Arrangement {
    Flow flow = Flow::Free;
    float columnGap = 0;
    float lineGap = 0;
    /// Across a row or column.
    Align align = Align::Start;
    /// Along it.
    Align justify = Align::Start;
    /// A grid has this many equal columns or, when `columnWidth` is set, as many as fit at that width or more.
    int columns = 1;
    float columnWidth = 0;

    bool operator==(const Arrangement&) const = default;
};

/// What components, groups and loaders share: laying out, clipping and scrolling the objects inside them.
/// Layout is immediate: sizes and positions are right as soon as a setter returns.
class Container : public Object {
public:
    ~Container() override;

    /// The objects placed directly in this box, in child order.
    const std::vector<Object*>& getMembers() const { return members_; }

    const Arrangement& getArrangement() const { return arrangement_; }
    void setArrangement(const Arrangement& arrangement);
    /// Between the members of a row.
    float getColumnGap() const { return arrangement_.columnGap; }
    void setColumnGap(float gap);
    /// Between the members of a column.
    float getLineGap() const { return arrangement_.lineGap; }
    void setLineGap(float gap);

    void setClipped(bool clipped);
    /// A row scrolls sideways and everything else up and down, by drag and by wheel.
    void setScrollable(bool scrollable);
    /// Null unless the container scrolls.
    Scroller* getScroller() const { return scroller_.get(); }

    Object* hitTest(engine::Vec2 point) override;

protected:
    Container();

    engine::Size measure(engine::Size limit) override;
    void arrange() override;
    /// Gives every member its box and returns the size that they take up, padding included.
    virtual engine::Size arrangeMembers();
    /// The scroll position has changed.
    virtual void onScroll() {}
    /// What layout rules call `value`.
    virtual float getFraction() const;
    /// Lays out this container and all those inside it.
    void arrangeDeep();
    bool takesTouches() const override;

private:
    friend class Builder;
    friend class Component;
    friend class Layout;
    friend class List;
    friend class Loader;
    friend class Object;
    friend class Placement;
    friend class Scroller;
    friend class VirtualRows;

    void attach(Object& member);
    void detach(Object& member);
    void sortMembers();
    void memberChanged();
    engine::Vec2 getScrollOffset() const;

    std::vector<Object*> members_;
    /// The members, bottom first.
    std::vector<Object*> drawOrder_;
    Arrangement arrangement_;
    std::unique_ptr<Scroller> scroller_;
    bool clipped_ = false;
    bool arranging_ = false;
};

} // namespace ui
