#pragma once

/// The part of the screen that no notch or system bar covers, in UI units.
class VLSafeArea {
public:
    /// The room between each edge of the window and the safe area.
    struct Margin {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static float left();
    static float right();
    /// The room that the system takes at the top and at the bottom of the window.
    static float top();
    static float bottom();
    static float width();
    /// From `top()` to the window's bottom edge.
    static float height();
    static Margin margin();
};
