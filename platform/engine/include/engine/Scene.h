#pragma once

#include "engine/Node.h"

namespace engine {

/// The root of one screen's nodes, as large as the design resolution at the time it is made.
class Scene : public Node {
public:
    Scene();
};

} // namespace engine
