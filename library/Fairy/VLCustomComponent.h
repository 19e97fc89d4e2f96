#pragma once

#include "Fairy/VLFairyComponent.h"

#include <functional>
#include <string>
#include <vector>

/// Says which class the objects of a package item are.
struct VLCustomComponent {
    std::string url;
    /// Returns a new, autoreleased component.
    std::function<ui::Component*()> factory;

    /// Binds the item for the whole app, until it is bound again.
    void install() const;
    /// Binds the item and makes one object of it, autoreleased; null when there is no such item.
    ui::Object* instantiate() const;
};

using VLCustomComponents = std::vector<VLCustomComponent>;

/// Every object of the item is a `T` with a copy of `params`.
template <typename T = VLFairyComponent, typename Params>
VLCustomComponent bindItem(std::string url, Params params) {
    return {std::move(url),
            [params = std::move(params)]() -> ui::Component* { return VLFairyComponent::create<T>(params); }};
}

/// Every object of the item is a `T`, which is any component class, without params.
template <typename T>
VLCustomComponent bindItem(std::string url) {
    return {std::move(url), []() -> ui::Component* { return engine::create<T>(); }};
}
