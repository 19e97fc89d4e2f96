#pragma once

#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace ui {
class Component;
}

/// Lends out short-lived components, so that none has to be built at the moment it is needed. Engine thread only.
class VLComponentPool : public engine::Ref {
public:
    using Factory = std::function<ui::Component*()>;
    using Components = std::vector<engine::RefPtr<ui::Component>>;

    VLComponentPool(Factory factory, bool hideWhileFree);

    void reserve(int count);
    /// The pool keeps the component alive while it is lent.
    ui::Component* get();
    /// Does nothing for a component that is not lent.
    void returnComponent(ui::Component* component);
    /// Takes every lent component from its parent and back into the pool.
    void claimAll();
    /// Takes every component, lent or free, from its parent and lets it go.
    void clear();

    const Components& getComponentsInUse() const { return inUse_; }

private:
    void putAway(ui::Component* component);

    Factory factory_;
    bool hideWhileFree_;
    Components free_;
    Components inUse_;
};
