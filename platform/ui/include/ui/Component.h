#pragma once

#include "ui/Container.h"

namespace ui {

class Controller;
class Transition;

/// An object with named children, controllers and transitions. Bind a subclass to an item with `ObjectFactory`.
class Component : public Container {
public:
    Component();
    ~Component() override;

    /// Takes the child from its present parent, if any.
    void addChild(Object* child);
    void addChildAt(Object* child, int index);
    /// Does nothing for an object that is not a child. A group takes its members with it.
    void removeChild(Object* child);
    void removeChildren();

    const std::vector<engine::RefPtr<Object>>& getChildren() const { return children_; }
    int getChildCount() const { return static_cast<int>(children_.size()); }
    /// The lookups give null, or -1, when there is no such child.
    Object* getChildAt(int index) const;
    int getChildIndex(const Object* child) const;
    Object* getChild(const std::string& name) const;
    /// "header.title". A step may also name a group, or a loader that shows a component.
    Object* getChildByPath(const std::string& path) const;
    /// The nearest object of that name at any depth.
    Object* findDescendant(const std::string& name) const;

    /// Null when there is none of that name.
    Controller* getController(const std::string& name) const;
    const std::vector<engine::RefPtr<Controller>>& getControllers() const { return controllers_; }
    Transition* getTransition(const std::string& name) const;
    const std::vector<engine::RefPtr<Transition>>& getTransitions() const { return transitions_; }

    const std::string& getText() const override;
    void setText(const std::string& text) override;

protected:
    void onEnter() override;
    void onExit() override;
    bool takesTouches() const override { return isOpaque(); }

private:
    friend class Builder;
    friend class List;
    friend class Object;

    void renumberChildren();
    Container& holderFor(const Object& child);
    void passStageOn();

    std::vector<engine::RefPtr<Object>> children_;
    std::vector<engine::RefPtr<Controller>> controllers_;
    std::vector<engine::RefPtr<Transition>> transitions_;
};

} // namespace ui
