/*
 * Turns the engine's touches and wheel turns into UI events, presses and scrolling. Each finger
 * keeps the chain of objects it landed on, from the innermost outwards, and goes through `land`,
 * `move` and `lift`. It either sends events or, once `startScrolling` succeeds, only drags a
 * container. Listeners can cancel touches or destroy objects at any event, so the code iterates
 * over copies and checks `lifted` before going on.
 */
#include "input/TouchRouter.h"

#include "text/TextEditor.h"
#include "ui/Button.h"
#include "ui/Root.h"
#include "ui/Scroller.h"

namespace ui {
namespace {

/// How far a finger travels before it scrolls, and before it no longer clicks anything but a button.
constexpr float ScrollSlop = 24;
constexpr float ClickSlop = 50;
/// A touch that stops a list gliding faster than this was meant for the list, not for a row.
constexpr float CatchSpeed = 200;
// UI units scrolled for a wheel delta of 1.
constexpr float WheelNotch = 180;

bool holds(const Finger::Chain& chain, const Object* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

void send(Object& object, UIEvent type, Finger& finger) {
    EventContext context(type, &finger);
    object.dispatchEvent(context);
}

/// Returns the objects that the event reached.
Finger::Chain bubble(Finger::Chain chain, UIEvent type, Finger& finger) {
    EventContext context(type, &finger);
    std::size_t reached = 0;
    // One context serves the whole chain, so a stop holds for the objects further out. The object
    // that stopped it counts as reached.
    while (reached < chain.size() && !context.isStopped())
        chain[reached++]->dispatchEvent(context);
    chain.resize(reached);
    return chain;
}

Scroller* scrollerOf(Object* object) {
    auto* container = object->as<Container>();
    return container ? container->getScroller() : nullptr;
}

} // namespace

bool TouchRouter::handleTouch(const engine::Touch& touch) {
    const engine::RefPtr<Root> alive(&root_);
    const engine::Vec2 position = Screen::toUnits(touch.position);
    if (touch.phase == engine::TouchPhase::Began)
        fingers_[touch.id] = std::make_shared<Finger>();
    // Moves and ends of a finger that `cancelAll` has already lifted find nothing here and are
    // ignored.
    const auto found = fingers_.find(touch.id);
    if (found == fingers_.end())
        return false;

    // Shared, because `lift` takes the finger out of the map while it is still in use.
    const std::shared_ptr<Finger> finger = found->second;
    if (touch.phase == engine::TouchPhase::Began) {
        finger->id = touch.id;
        finger->start = finger->position = position;
        land(*finger);
    } else if (touch.phase == engine::TouchPhase::Moved) {
        move(*finger, position);
    } else {
        finger->position = position;
        // A touch that was cancelled instead of ended never clicks.
        finger->mayClick &= touch.phase == engine::TouchPhase::Ended;
        lift(*finger);
    }
    return !finger->landedOn.empty();
}

bool TouchRouter::handleWheel(const engine::WheelEvent& wheel) {
    const Finger::Chain chain = chainAt(Screen::toUnits(wheel.position));
    const bool horizontal = std::abs(wheel.delta.x) > std::abs(wheel.delta.y);
    Container* container = scrollerIn(chain, horizontal);
    // Most mice have one wheel only.
    if (!container && !horizontal)
        container = scrollerIn(chain, true);
    if (container)
        container->getScroller()->scrollBy((horizontal ? wheel.delta.x : wheel.delta.y) * WheelNotch);
    return container != nullptr;
}

void TouchRouter::cancelAll() {
    // Looks at the map afresh each time, since `lift` erases from it and its listeners may change
    // it.
    while (!fingers_.empty()) {
        const std::shared_ptr<Finger> finger = fingers_.begin()->second;
        finger->mayClick = false;
        lift(*finger);
    }
}

Finger::Chain TouchRouter::chainAt(engine::Vec2 point) const {
    Finger::Chain chain;
    for (Object* object = root_.hitTest(point); object; object = object->getHolder())
        chain.emplace_back(object);
    return chain;
}

void TouchRouter::land(Finger& finger) {
    finger.landedOn = chainAt(finger.position);
    TextEditor::closeUnless(finger.landedOn.empty() ? nullptr : finger.landedOn.front().get());
    for (const auto& object : finger.landedOn) {
        const Scroller* scroller = scrollerOf(object);
        if (scroller && scroller->motion_ == Scroller::Motion::Glide && !finger.held) {
            // A list caught at 150 units per second still lets the touch click; at 300 it does
            // not. Only the innermost gliding container is held.
            finger.mayClick = std::abs(scroller->velocity_) < CatchSpeed;
            hold(finger, object->as<Container>());
        }
    }
    rollOver(finger, finger.landedOn);
    // A `RollOver` listener may have cancelled the finger, and `TouchBegin` must not follow its
    // `TouchEnd`.
    if (!finger.lifted)
        bubble(finger.landedOn, UIEvent::TouchBegin, finger);
}

void TouchRouter::move(Finger& finger, engine::Vec2 position) {
    const engine::Vec2 step = position - std::exchange(finger.position, position);
    if (finger.scrolling) {
        // Content moves against the finger: 10 units up is a step of -10 and drags by +10.
        if (Scroller* scroller = finger.held->getScroller())
            scroller->drag(scroller->isHorizontal() ? -step.x : -step.y);
        return;
    }
    // Capturing a touch keeps it from scrolling. Until scrolling starts, each move beyond the slop
    // tries again, so a later turn to the other axis can still succeed.
    if (finger.captors.empty() && position.distance(finger.start) > ScrollSlop)
        startScrolling(finger);
    // The empty chain rolls the finger off everything when scrolling starts.
    rollOver(finger, finger.scrolling ? Finger::Chain() : chainAt(position));
    for (const auto& captor : Finger::Chain(finger.captors)) {
        if (!finger.lifted)
            send(*captor, UIEvent::TouchMove, finger);
    }
}

void TouchRouter::lift(Finger& finger) {
    // Marked and erased before any event, so a listener that calls `cancelAll` cannot lift this
    // finger a second time.
    finger.lifted = true;
    fingers_.erase(finger.id);
    hold(finger, nullptr);
    const Finger::Chain reached = bubble(finger.landedOn, UIEvent::TouchEnd, finger);
    for (const auto& captor : Finger::Chain(finger.captors)) {
        // Captors that the bubbling has reached already had their `TouchEnd`.
        if (!holds(reached, captor))
            send(*captor, UIEvent::TouchEnd, finger);
    }
    if (finger.mayClick)
        click(finger);
    // Comes last, so `RollOut` follows `TouchEnd` and `Click`, and the press is released.
    rollOver(finger, {});
}

void TouchRouter::click(Finger& finger) {
    // An object that shrinks under the finger still gets the click of a finger that stayed where it was.
    const float travel = finger.position.distance(finger.start);
    // A travel of 20 clicks what the finger landed on; from above 24 an object must also lie under
    // the finger now. Above 50 the click needs a button among those objects.
    const Finger::Chain under = travel <= ScrollSlop ? finger.landedOn : chainAt(finger.position);
    Finger::Chain clicked;
    std::copy_if(finger.landedOn.begin(), finger.landedOn.end(), std::back_inserter(clicked),
                 [&](const auto& object) { return object->isOnStage() && holds(under, object); });

    const auto isButton = [](const engine::RefPtr<Object>& object) { return object->as<Button>() != nullptr; };
    if (travel > ClickSlop && std::none_of(clicked.begin(), clicked.end(), isButton))
        return;
    // Only the innermost object with a sound is heard, before listeners of the click can change
    // anything.
    for (const auto& object : clicked) {
        if (!object->sound_.empty()) {
            root_.playSound(object->sound_, object->soundVolume_);
            break;
        }
    }
    bubble(clicked, UIEvent::Click, finger);
}

// The finger's list is changed before each event, so the pairs stay matched whatever a listener does.
void TouchRouter::rollOver(Finger& finger, const Finger::Chain& chain) {
    showPress(finger, chain);
    for (const auto& object : Finger::Chain(finger.over)) {
        // The erase tells whether the object was still listed; a listener's nested call may have
        // sent its `RollOut` already.
        if (!holds(chain, object) && std::erase(finger.over, object) > 0)
            send(*object, UIEvent::RollOut, finger);
    }
    for (const auto& object : chain) {
        if (!finger.lifted && !holds(finger.over, object)) {
            finger.over.push_back(object);
            send(*object, UIEvent::RollOver, finger);
        }
    }
}

void TouchRouter::showPress(Finger& finger, const Finger::Chain& chain) {
    // The innermost object with an effect answers for the whole touch. It is let go when the
    // finger slides off and pressed again when it returns.
    const auto answering = std::find_if(finger.landedOn.begin(), finger.landedOn.end(),
                                        [](const auto& object) { return object->pressEffect_ != PressEffect::None; });
    Object* pressed = answering != finger.landedOn.end() && holds(chain, *answering) ? answering->get() : nullptr;
    if (pressed == finger.pressed)
        return;
    // Each count of 1 is taken back once, when this finger's pressed object changes or the finger
    // lifts.
    if (finger.pressed)
        finger.pressed->countPress(-1);
    finger.pressed = pressed;
    if (pressed)
        pressed->countPress(1);
}

void TouchRouter::startScrolling(Finger& finger) {
    // Without a scroller around it the finger keeps its click, whatever its travel up to here.
    // Otherwise the click is lost, even if nothing scrolls along this axis.
    if (std::none_of(finger.landedOn.begin(), finger.landedOn.end(), scrollerOf))
        return;
    finger.mayClick = false;
    const engine::Vec2 travel = finger.position - finger.start;
    const bool horizontal = std::abs(travel.x) > std::abs(travel.y);
    Container* container = scrollerIn(finger.landedOn, horizontal);
    // A container that another finger is dragging is left to that finger.
    if (!container || (container != finger.held && container->getScroller()->motion_ == Scroller::Motion::Drag))
        return;
    hold(finger, container);
    finger.scrolling = true;
    const float distance = horizontal ? travel.x : travel.y;
    // Leaves out the slop so the content does not jump: a travel of 30 gives 24 - 30 = -6, and one
    // of -40 gives -24 + 40 = 16.
    container->getScroller()->drag(std::clamp(distance, -ScrollSlop, ScrollSlop) - distance);
}

void TouchRouter::hold(Finger& finger, Container* container) {
    if (container == finger.held)
        return;
    // Swapped before `endDrag`, so the finger already has its new state then. The former container
    // may have lost its scroller since.
    const engine::RefPtr<Container> former = std::exchange(finger.held, container);
    if (former && former->getScroller())
        former->getScroller()->endDrag();
    if (container)
        container->getScroller()->beginDrag();
}

Container* TouchRouter::scrollerIn(const Finger::Chain& chain, bool horizontal) {
    for (const auto& object : chain) {
        const Scroller* scroller = scrollerOf(object);
        // Passes over inner containers of the other axis or with nothing to scroll, so an outer
        // one can take the gesture.
        if (scroller && scroller->isHorizontal() == horizontal && scroller->canScroll())
            return object->as<Container>();
    }
    return nullptr;
}

} // namespace ui
