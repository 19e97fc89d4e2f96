#pragma once

namespace ui {

/// While one lives, the objects that follow a controller's page take the page's look at once instead of tweening
/// there: for a change that the player did not make, which the very next frame must show whole. Engine thread only;
/// they nest.
class InstantChange {
public:
    InstantChange();
    ~InstantChange();
    InstantChange(const InstantChange&) = delete;
    InstantChange& operator=(const InstantChange&) = delete;

    static bool isActive();
};

} // namespace ui
