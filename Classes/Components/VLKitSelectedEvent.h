#pragma once

#include "engine/Ref.h"

#include <string>

class VLKit;

namespace velmolib::Event {

/// Posted on the event bus when the user chooses a kit from a list.
struct KitSelected {
    engine::RefPtr<VLKit> kit;
    std::string categoryName;
    std::string origin;
};

} // namespace velmolib::Event
