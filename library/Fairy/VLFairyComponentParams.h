#pragma once

#include "Fairy/TranslatableItem.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class EventContext;
}
class VLFairyComponent;

using VLClickHandler = std::function<void(ui::EventContext&)>;

/// Configures a component from outside. A component class derives its own params from this and adds the names of
/// the children it uses; an empty name means that the child is not used. Every callback may be empty.
struct VLFairyComponentParams {
    VLFairyComponentParams() = default;
    VLFairyComponentParams(const VLFairyComponentParams&) = default;
    VLFairyComponentParams& operator=(const VLFairyComponentParams&) = default;
    virtual ~VLFairyComponentParams() = default;

    /// (child path, handler), attached when the component is constructed.
    std::vector<std::pair<std::string, VLClickHandler>> clickBindings;
    std::function<void(VLFairyComponent*)> onConstructed;
    /// Runs every time the component enters the stage.
    std::function<void(VLFairyComponent*)> onEnter;
    /// Answers true when it consumed the back press.
    std::function<bool()> onBackPressed;
    std::vector<TranslatableItem> translatableItems;
};
