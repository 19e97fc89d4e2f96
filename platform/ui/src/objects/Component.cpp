#include "ui/Component.h"

#include "ui/Controller.h"
#include "ui/Group.h"
#include "ui/Loader.h"
#include "ui/Transition.h"

#include <deque>

namespace ui {
namespace {

template <typename Pointer>
auto findNamed(const std::vector<Pointer>& items, std::string_view name) -> decltype(&*items.front()) {
    for (const auto& item : items) {
        if (item->getName() == name)
            return item;
    }
    return nullptr;
}

/// The component whose children come next in a path that has reached `object`.
const Component* scopeOf(const Object& object) {
    if (const auto* loader = dynamic_cast<const Loader*>(&object))
        return loader->getComponent();
    return dynamic_cast<const Component*>(&object);
}

Object* findMember(const Group& group, std::string_view name) {
    Object* found = findNamed(group.getMembers(), name);
    for (auto member = group.getMembers().begin(); !found && member != group.getMembers().end(); ++member) {
        if (const auto* inner = (*member)->as<Group>())
            found = findMember(*inner, name);
    }
    return found;
}

Object* stepInto(const Object& object, std::string_view name) {
    if (const auto* group = dynamic_cast<const Group*>(&object))
        return findMember(*group, name);
    const Component* scope = scopeOf(object);
    return scope ? findNamed(scope->getChildren(), name) : nullptr;
}

} // namespace

Component::Component() {
    setOpaque(true);
}

Component::~Component() {
    for (const auto& transition : transitions_) {
        transition->halt();
        transition->owner_ = nullptr;
    }
    for (const auto& child : children_) {
        child->holder_->detach(*child);
        child->parent_ = nullptr;
        child->group_ = nullptr;
    }
    // A root can die on stage. Its children are told last, when their listeners can no longer reach it.
    for (const auto& child : children_)
        child->setOnStage(false);
}

void Component::addChild(Object* child) {
    addChildAt(child, getChildCount());
}

void Component::addChildAt(Object* child, int index) {
    if (!child)
        return;
    const engine::RefPtr<Object> added(child);
    if (child->parent_ == this) {
        std::erase(children_, added);
        child->holder_->detach(*child);
    } else {
        child->removeFromParent();
    }
    children_.insert(children_.begin() + std::clamp(index, 0, getChildCount()), added);
    renumberChildren();
    child->parent_ = this;
    holderFor(*child).attach(*child);
    child->holder_->memberChanged();
    if (child->parent_ == this)
        child->setOnStage(isOnStage());
}

void Component::removeChild(Object* child) {
    if (!child || child->parent_ != this)
        return;
    const engine::RefPtr<Object> removed(child);
    const engine::RefPtr<Component> alive(this);
    if (auto* group = child->as<Group>()) {
        while (!group->getMembers().empty())
            removeChild(group->getMembers().back());
    }
    // It leaves the stage while it can still reach its parent, and may move itself meanwhile.
    child->setOnStage(false);
    if (child->parent_ != this)
        return;

    const engine::RefPtr<Container> holder(child->holder_);
    child->position_ = child->getPosition();
    holder->detach(*child);
    child->parent_ = nullptr;
    child->group_ = nullptr;
    std::erase(children_, removed);
    renumberChildren();
    holder->memberChanged();
}

void Component::removeChildren() {
    for (auto children = children_; !children.empty(); children.pop_back())
        removeChild(children.back());
}

void Component::renumberChildren() {
    int index = 0;
    for (const auto& child : children_)
        child->childIndex_ = index++;
}

Container& Component::holderFor(const Object& child) {
    return child.group_ && child.group_->getParent() == this ? static_cast<Container&>(*child.group_) : *this;
}

Object* Component::getChildAt(int index) const {
    return index >= 0 && index < getChildCount() ? children_[index].get() : nullptr;
}

int Component::getChildIndex(const Object* child) const {
    return child && child->parent_ == this ? child->childIndex_ : -1;
}

Object* Component::getChild(const std::string& name) const {
    return name.empty() ? nullptr : findNamed(children_, name);
}

Object* Component::getChildByPath(const std::string& path) const {
    const Object* from = this;
    for (std::string_view rest = path;;) {
        const std::size_t dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        Object* found = name.empty() ? nullptr : stepInto(*from, name);
        if (!found || dot == std::string_view::npos)
            return found;
        from = found;
        rest.remove_prefix(dot + 1);
    }
}

Object* Component::findDescendant(const std::string& name) const {
    for (std::deque<const Component*> waiting{this}; !waiting.empty(); waiting.pop_front()) {
        if (Object* found = waiting.front()->getChild(name))
            return found;
        for (const auto& child : waiting.front()->children_) {
            if (const Component* scope = scopeOf(*child))
                waiting.push_back(scope);
        }
    }
    return nullptr;
}

Controller* Component::getController(const std::string& name) const {
    return findNamed(controllers_, name);
}

Transition* Component::getTransition(const std::string& name) const {
    return findNamed(transitions_, name);
}

const std::string& Component::getText() const {
    const Object* title = getChild("title");
    return title ? title->getText() : Object::getText();
}

void Component::setText(const std::string& text) {
    if (Object* title = getChild("title"))
        title->setText(text);
}

void Component::onEnter() {
    Container::onEnter();
    passStageOn();
}

void Component::onExit() {
    Container::onExit();
    passStageOn();
}

void Component::passStageOn() {
    for (const auto& transition : transitions_)
        transition->stageChanged();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->setOnStage(isOnStage());
    }
}

} // namespace ui
