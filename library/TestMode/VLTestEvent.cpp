/*
 * Replays one recorded step by injecting touches into the engine's view, and reads and writes the
 * step as JSON. A touch runs from schedule through a delayed begin to a delayed end, and one that
 * moves also gets an update each frame in between. The next event is requested as soon as a touch
 * begins, so touches can overlap, and the event's id serves as the finger to keep them apart. A
 * scene wait injects nothing and requests the next event when the named scene arrives.
 */
#include "TestMode/VLTestEvent.h"

#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "Scene/VLBaseScene.h"
#include "Scene/VLBaseSceneEvents.h"
#include "TestMode/VLTest.h"
#include "TestMode/VLTestPath.h"
#include "engine/View.h"
#include "ui/List.h"
#include "ui/Screen.h"

#include <algorithm>
#include <array>

namespace velmolib {
namespace {

using enum VLTestEventType;

// The order must follow VLTestEventType, since parse and toJson convert between index and
// enumerator with a cast: "WAIT_TAG" at index 2 is the third enumerator.
constexpr std::array<const char*, 3> TypeNames{"TOUCH", "TOUCH_MOVE", "WAIT_TAG"};

ui::Object* findTarget(const TouchInfo& touch) {
    const VLBaseScene* scene = VLBaseScene::running();
    // The view itself does not count as a target. A null result makes setupEvent keep its earlier
    // aim.
    if (!scene || touch.component_path.empty() || touch.component_path == VLTestPath::View)
        return nullptr;
    ui::Object* target = VLTestPath::find(scene->getView(), touch.component_path);
    // For a touch inside a list, the first path ends at the list and the second starts from the
    // row with the recorded index.
    if (const auto* list = dynamic_cast<ui::List*>(target); list && touch.list_touch)
        return VLTestPath::find(list->getRow(touch.list_item_index), touch.list_item_component_path);
    return target;
}

void logSize(const std::string& name, engine::Size size) {
    VLDebug::log(TestLogTag, name + " - W: " + std::to_string(size.width) + " H: " + std::to_string(size.height));
}

} // namespace

bool VLTestEvent::parse(const rapidjson::Value& value) {
    const auto name = std::find(TypeNames.begin(), TypeNames.end(), VLJson::getString(value, "type"));
    // Returns before touch_ is changed, so a failed parse leaves the event as it was.
    if (name == TypeNames.end())
        return false;
    // Clears what the branches below do not read. A plain TOUCH thus keeps deltas of 0 and ends
    // where it began.
    touch_ = {};
    touch_.type = static_cast<VLTestEventType>(name - TypeNames.begin());
    if (touch_.type == WAIT_TAG) {
        touch_.tag = VLJson::getString(value, "tag");
        return true;
    }
    touch_.time = VLJson::getFloat(value, "time");
    touch_.duration = VLJson::getFloat(value, "duration");
    touch_.component_path = VLJson::getString(value, "component_path");
    touch_.list_item_component_path = VLJson::getString(value, "list_item_component_path");
    touch_.list_item_index = VLJson::getInt(value, "list_item_index");
    touch_.list_touch = VLJson::getBool(value, "list_touch");
    if (touch_.type == TOUCH_MOVE) {
        touch_.deltaX = VLJson::getFloat(value, "deltaX");
        touch_.deltaY = VLJson::getFloat(value, "deltaY");
    }
    return true;
}

rapidjson::Value VLTestEvent::toJson(rapidjson::Document& document) const {
    auto value = VLJson::object();
    VLJson::set(document, value, "time", touch_.time);
    VLJson::set(document, value, "duration", touch_.duration);
    VLJson::set(document, value, "component_path", touch_.component_path);
    VLJson::set(document, value, "list_item_component_path", touch_.list_item_component_path);
    VLJson::set(document, value, "tag", touch_.tag);
    // Each field is written whatever the type is, and parse picks out those that the type uses.
    VLJson::set(document, value, "type", TypeNames[static_cast<std::size_t>(touch_.type)]);
    VLJson::set(document, value, "deltaX", touch_.deltaX);
    VLJson::set(document, value, "deltaY", touch_.deltaY);
    VLJson::set(document, value, "list_item_index", touch_.list_item_index);
    VLJson::set(document, value, "list_touch", touch_.list_touch);
    return value;
}

void VLTestEvent::schedule(VLTest& test, float drift) {
    if (touch_.type == WAIT_TAG) {
        awaitScene();
        return;
    }
    // A time of 0.5 with a drift of 0.2 leaves 0.3 seconds. With a drift of 0.8 the lateness
    // cannot be made up, and the full 0.5 is used instead of a negative delay.
    const float delay = touch_.time < drift ? touch_.time : touch_.time - drift;
    VLDebug::log(TestLogTag, std::to_string(id_) + " - Scheduled Timelapse: " + std::to_string(delay));
    invoke("begin", delay, [this, &test] { begin(test); });
}

void VLTestEvent::awaitScene() {
    tokens_.listen<VLBaseSceneChangeSceneEvent>([this](const VLBaseSceneChangeSceneEvent& event) {
        // Other scenes may come first, so listening goes on until the name matches.
        if (event.sceneName != touch_.tag)
            return;
        // Stops listening before the post, so that entering the same scene later does not request
        // another event.
        tokens_.clear();
        VLEventBus::shared()->post(ScheduleNextEvent{});
    });
}

void VLTestEvent::begin(VLTest& test) {
    // Requested at the begin and not at the end, because recorded times count from one begin to
    // the next.
    VLEventBus::shared()->post(ScheduleNextEvent{});
    // Aims only now, so that the object's place at the moment of the touch counts, not its place
    // when the touch was scheduled.
    setupEvent();
    logSize("ScreenSize", engine::View::shared()->getFrameSize());
    logSize("SceneViewSize", ui::Screen::getSize());
    executeTouch(engine::TouchPhase::Began);
    if (touch_.type == TOUCH_MOVE) {
        elapsed_ = 0;
        test.addEventToUpdate(id_);
    }
    // Updates stop before the end is injected, so no move of this touch follows it. For a touch
    // that does not move, the removal finds nothing and has no effect.
    invoke("end", touch_.duration, [this, &test] {
        test.removeEventToUpdate(id_);
        executeTouch(engine::TouchPhase::Ended);
    });
}

void VLTestEvent::invoke(const std::string& step, float delay, std::function<void()> function) {
    // The id and the step keep the names distinct, as in "VLTestEvent_3_begin", while several
    // touches are pending.
    VLCocosThread::invoke("VLTestEvent_" + std::to_string(id_) + "_" + step, delay,
                          lifetime_.guard(std::move(function)));
}

void VLTestEvent::setupEvent() {
    if (const ui::Object* target = findTarget(touch_)) {
        // The centre is found in the interface's coordinates and scaled to frame pixels: a centre
        // at x 100 with a factor of 2 gives 200.
        const engine::Vec2 center = target->localToGlobal({target->getWidth() / 2, target->getHeight() / 2});
        const engine::Vec2 factor = VLFairyUtils::getScreenFactor();
        position_ = {center.x * factor.x, center.y * factor.y};
    }
    // The curves start from the aim, so they must be built after it. They run even when no target
    // was found, from the earlier position.
    if (touch_.type == TOUCH_MOVE) {
        curveX_ = VLCurve<float>::easeInOut(position_.x, position_.x + touch_.deltaX);
        curveY_ = VLCurve<float>::easeInOut(position_.y, position_.y + touch_.deltaY);
    }
}

void VLTestEvent::executeTouch(engine::TouchPhase phase) const {
    const bool begins = phase == engine::TouchPhase::Began;
    // From x 100 with a deltaX of 50, the end lands at 150, the same point where the curve of
    // setupEvent ends.
    const engine::Vec2 at = begins ? position_ : position_ + engine::Vec2{touch_.deltaX, touch_.deltaY};
    engine::View::shared()->handleTouch(phase, id_, at);
    VLDebug::log(TestLogTag, "Touch Component Path: " + touch_.component_path + "." + touch_.list_item_component_path +
                                 " at X: " + std::to_string(at.x) + " Y: " + std::to_string(at.y) +
                                 (begins ? " BEGIN" : " END"));
}

void VLTestEvent::update(float dt) {
    elapsed_ += dt;
    // A duration of 0 goes straight to the end of the curve instead of dividing by zero. Otherwise
    // 0.1 of 0.4 seconds gives 0.25.
    const float progress = touch_.duration > 0 ? elapsed_ / touch_.duration : 1;
    engine::View::shared()->handleTouch(engine::TouchPhase::Moved, id_,
                                        {curveX_.evaluate(progress), curveY_.evaluate(progress)});
}

} // namespace velmolib
