#pragma once

#include <string>

namespace velmolib {

/// The tag of the test mode's log lines.
inline constexpr const char* TestLogTag = "VLTestManager";

enum class VLTestEventType { TOUCH, TOUCH_MOVE, WAIT_TAG };

/// One step of a recorded test, as the test file holds it.
struct TouchInfo {
    /// From the scene's view to the touched object, or to the outermost list that holds it.
    std::string component_path;
    /// From that list's row to the touched object.
    std::string list_item_component_path;
    /// Seconds from the previous touch's begin, or the previous scene change, to this touch's begin.
    float time = 0;
    float duration = 0;
    /// How far the touch moved, in frame pixels. While it is being recorded, where it began.
    float deltaX = 0;
    float deltaY = 0;
    int list_item_index = 0;
    bool list_touch = false;
    /// The class name of the scene to wait for.
    std::string tag;
    VLTestEventType type = VLTestEventType::TOUCH;
};

} // namespace velmolib
