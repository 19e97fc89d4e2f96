/*
 * Checks how View turns touches on the window's frame into touches in the scene. The fixture shows
 * a scene in a 400 by 400 frame and gives it a listener that records and claims each touch it
 * gets. Tests send touches through View or the engine helper and compare the recorded positions,
 * phases and counts. Fingers are tracked by id from down to up, so what a touch does depends on
 * those sent before it.
 */
#include "engine/View.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "support/Engine.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::Field;

namespace {

class ViewTest : public testing::Test {
protected:
    ViewTest() {
        EventDispatcher::shared()->addTouchListener(engine.show(), [this](const Touch& touch) {
            touches.push_back(touch);
            // Claims the touch, so that its later phases come to this listener too.
            return true;
        });
    }

    std::vector<Touch> touches;
    test::Engine engine{{400, 400}};
    View& view = *View::shared();
};

auto inPhase(TouchPhase phase) {
    return Field(&Touch::phase, phase);
}

TEST_F(ViewTest, EachPolicyMapsTheDesignOntoTheFrame) {
    // The touch is at (100, 100) in the frame and the design asked for is 100 by 200. `ShowAll`
    // scales by 2 and centres a 200-pixel-wide picture, so x is (100 - 100) / 2 = 0. `NoBorder`
    // scales by 4 and hides 50 units at the top, so y is 100 / 4 + 50 = 75. The fixed policies
    // keep one side and stretch the other to the frame's shape.
    const struct {
        ResolutionPolicy policy;
        Size design;
        Size visible;
        Vec2 touch;
    } cases[] = {
        {ResolutionPolicy::ExactFit, {100, 200}, {100, 200}, {25, 50}},
        {ResolutionPolicy::NoBorder, {100, 200}, {100, 100}, {25, 75}},
        {ResolutionPolicy::ShowAll, {100, 200}, {100, 200}, {0, 50}},
        {ResolutionPolicy::FixedHeight, {200, 200}, {200, 200}, {50, 50}},
        {ResolutionPolicy::FixedWidth, {100, 100}, {100, 100}, {25, 25}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.policy));
        view.setDesignResolutionSize({100, 200}, expected.policy);
        view.handleTouch(TouchPhase::Began, 0, {100, 100});
        EXPECT_EQ(Director::shared()->getWinSize(), expected.design);
        EXPECT_EQ(Director::shared()->getVisibleSize(), expected.visible);
        EXPECT_EQ(touches.back().position, expected.touch);
        // Lets go of finger 0; otherwise the next round's Began would be dropped as a repeat.
        view.cancelTouches();
    }
}

TEST_F(ViewTest, TenFingersAreFollowedAndStrayStepsDropped) {
    engine.touchMove({1, 1});
    engine.touchUp({1, 1});
    for (int id = 0; id <= 10; ++id)
        engine.touchDown({1, 1}, id);
    engine.touchDown({1, 1}, 3);
    engine.touchUp({1, 1}, 10);
    // Dropped are the move and lift without a finger down, the eleventh finger, the second press
    // of finger 3 and the lift of finger 10, which was not taken on.
    EXPECT_EQ(touches.size(), 10u);

    engine.touchUp({1, 1}, 3);
    // The limit is on fingers down at once, not on their ids: lifting one makes room for 1234.
    engine.touchDown({1, 1}, 1234);
    ASSERT_EQ(touches.size(), 12u);
    EXPECT_EQ(touches.back().id, 1234);
}

TEST_F(ViewTest, ASceneChangeCancelsTheFingersOfTheOldScene) {
    engine.touchDown({5, 5});
    Director::shared()->pushScene(create<Scene>());
    engine.step();
    engine.tap({5, 5}, 1);
    Director::shared()->popScene();
    engine.step();
    // The finger was cancelled with the scene change, so lifting it after the return is a stray
    // step. The tap on the pushed scene does not reach this listener either.
    engine.touchUp({5, 5});
    EXPECT_THAT(touches, ElementsAre(inPhase(TouchPhase::Began), inPhase(TouchPhase::Cancelled)));
}

TEST_F(ViewTest, ObserversHearFramePixelsEvenWhenTheSceneKeepsTheTouch) {
    view.setDesignResolutionSize({800, 800}, ResolutionPolicy::ShowAll);
    std::vector<Vec2> heard;
    view.addTouchObserver([&](TouchPhase, int, Vec2 position) { heard.push_back(position); });
    engine.drag({100, 100}, {300, 100}, 1);
    // The design is twice the frame's size, so (100, 100) becomes pixel (50, 50). Press, move and
    // lift are each heard, although the scene's listener claims them.
    EXPECT_THAT(heard, ElementsAre(Vec2(50, 50), Vec2(150, 50), Vec2(150, 50)));
}

} // namespace
