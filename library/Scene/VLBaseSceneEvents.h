#pragma once

#include "engine/Geometry.h"

#include <string>

namespace ui {
class EventContext;
class Object;
} // namespace ui

/// Posted on the event bus for every touch that begins or ends on a scene's view.
struct VLBaseSceneButtonClickTestEvent {
    ui::Object* target = nullptr;
    ui::EventContext* context = nullptr;
    /// 10 for a touch's begin, 12 for its end.
    int eventType = 0;
    /// In UI coordinates.
    engine::Vec2 position;
};

/// Posted on the event bus when a scene's enter transition has finished.
struct VLBaseSceneChangeSceneEvent {
    /// The scene's class name, such as "KRVPadsScene".
    std::string sceneName;
};
