#pragma once

#include "package/Element.h"

namespace ui {

class Component;

/// Makes the objects of one item. Throws `PackageError` for a path, controller or page that is not there.
class Builder {
public:
    /// The object is laid out as on an empty screen, and constructed.
    engine::RefPtr<Object> build(const std::shared_ptr<const Element>& element);

private:
    engine::RefPtr<Object> make(const Element& element) const;
    void fill(Object& object, const std::shared_ptr<const Element>& element);
    void finish(Object& object, bool layOut) const;
    void addControllers(Component& component, const Element& element) const;
    void addChildren(const Element& element, Group* group);
    void applySettings(Object& object, const Settings& settings, const std::string& place) const;
    void bindPages(Object& object, const std::shared_ptr<const Element>& element) const;
    void bindGoto(Object& object, Condition pages) const;
    void addTransition(Component& component, const Element::Animation& animation) const;

    Condition resolve(const Element::Tests& tests, Object& object) const;
    Controller* findController(const std::string& name, Object& object, bool ownFirst) const;
    static Object& childAt(Component& component, const std::string& path, const std::string& place);

    /// The components whose children are being built, outermost first.
    std::vector<Component*> scopes_;
};

} // namespace ui
