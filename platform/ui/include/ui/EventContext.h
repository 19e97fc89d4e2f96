#pragma once

#include "engine/Geometry.h"
#include "ui/UIEvent.h"

#include <functional>

namespace ui {

class EventTarget;
class Object;
struct Finger;

/// One event on its way. Valid only while the listener runs.
class EventContext {
public:
    explicit EventContext(UIEvent type, Finger* finger = nullptr, Object* item = nullptr);

    UIEvent getType() const { return type_; }
    /// The object or controller whose listener is running.
    EventTarget* getSender() const { return sender_; }
    /// The innermost object on which the touch began; for other events, the object that sent it.
    Object* getTarget() const;
    /// The clicked row of an `ItemClick`.
    Object* getItem() const { return item_; }

    /// False for events that no finger caused; their id is -1 and their position (0, 0).
    bool isTouch() const { return finger_ != nullptr; }
    int getTouchId() const;
    /// In the root's coordinates.
    engine::Vec2 getPosition() const;

    /// Ancestors do not get the event; the sender's other listeners still do.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    /// The sender gets this finger's `TouchMove` events until it is lifted, and nothing around it scrolls.
    void captureTouch();

private:
    friend class EventTarget;
    friend class List;

    UIEvent type_;
    Finger* finger_;
    Object* item_;
    EventTarget* sender_ = nullptr;
    bool stopped_ = false;
};

using EventHandler = std::function<void(EventContext&)>;

} // namespace ui
