#pragma once

#include "engine/Input.h"
#include "input/Finger.h"

#include <map>

namespace ui {

class Root;

/// Turns the engine's touches into the events of one root's objects, each finger on its own.
class TouchRouter {
public:
    explicit TouchRouter(Root& root) : root_(root) {}

    /// Each is true when an object took the input.
    bool handleTouch(const engine::Touch& touch);
    bool handleWheel(const engine::WheelEvent& wheel);
    /// Lifts every finger without a click.
    void cancelAll();

private:
    Finger::Chain chainAt(engine::Vec2 point) const;
    void land(Finger& finger);
    void move(Finger& finger, engine::Vec2 position);
    void lift(Finger& finger);
    void click(Finger& finger);
    static void rollOver(Finger& finger, const Finger::Chain& chain);
    static void showPress(Finger& finger, const Finger::Chain& chain);
    static void startScrolling(Finger& finger);
    static void hold(Finger& finger, Container* container);
    static Container* scrollerIn(const Finger::Chain& chain, bool horizontal);

    Root& root_;
    std::map<int, std::shared_ptr<Finger>> fingers_;
};

} // namespace ui
