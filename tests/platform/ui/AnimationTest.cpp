/*
 * Checks what moves or changes a component: controller pages, transitions and tweens. `Pages` and
 * `Tweens` are other names for the shared Stage fixture, while `Transitions` adds a ready-made
 * view to it. A test shows markup, selects pages or starts a play, advances the engine's clock and
 * reads properties at chosen moments. Callbacks leave notes, and `noted` returns those gathered
 * since it was last called. Expected values are points on a straight line between keyframes unless
 * an ease is named.
 */
#include "Stage.h"

namespace {

using Pages = test::Stage;
using Tweens = test::Stage;

TEST_F(Pages, SetPropertiesAndGiveThemBack) {
    write("lamp", R"(<component><controller name="lit" pages="off on"/><rect name="bulb" if="lit:on"/></component>)");
    ui::Component& view = show(R"(<controller name="mode" pages="idle busy done"/>
        <text name="label" text="Idle" if="mode:!done"><when is="mode:busy" text="Busy" color="danger"/></text>
        <use name="lamp" item="lamp"><when is="mode:1,2" pages="lit:on"/></use>)");
    ui::Controller& mode = *view.getController("mode");
    // Reads the label at the moment of the event, which proves that a page's properties are set
    // before its listeners run.
    mode.addEventListener(ui::UIEvent::Changed, [&](ui::EventContext&) { notes_.push_back(text("label")); });

    mode.setSelectedPage("busy");
    mode.setSelectedPage("busy");
    mode.setSelectedIndex(9);
    // One note for three calls: choosing the current page again changes nothing, and neither does
    // index 9 of three pages.
    EXPECT_EQ(noted(), "Busy");
    EXPECT_EQ(get("label").getColor(), ui::Config::getColor("danger"));
    EXPECT_TRUE(isShowing("lamp.bulb"));

    // False keeps the event back, but the page's properties change all the same.
    mode.setSelectedIndex(2, false);
    EXPECT_EQ(noted(), "");
    // The text from `busy` is taken back although the label is now hidden; conditions and
    // overrides work independently.
    EXPECT_EQ(text("label"), "Idle");
    EXPECT_FALSE(isShowing("label"));

    mode.setSelectedPage("idle");
    EXPECT_EQ(mode.getPreviousPage(), "done");
    // The lamp's override names pages by index, 1 and 2, so returning to page 0 gives its own
    // controller back its `off`.
    EXPECT_FALSE(isShowing("lamp.bulb"));
}

TEST_F(Pages, TweenFromWhereTheyAreAndPlayTransitions) {
    ui::Component& view = show(R"(<controller name="side" pages="a b"/>
        <rect name="knob" x="0" size="80"><when is="side:b" x="100% - w" tween="1 linear"/></rect>
        <transition name="flash" on="side:b"><track target="knob" alpha="0: 0; 5: 1"/></transition>)");
    view.getController("side")->setSelectedPage("b");
    engine_.advance(0.5f);
    // Halfway through a linear second the knob is at 500, so `100% - w` comes to 1000. The flash
    // has run 0.5 of its 5 seconds, hence an alpha of 0.1.
    EXPECT_EQ(box("knob").x, 500);
    EXPECT_NEAR(get("knob").getAlpha(), 0.1, 0.001);

    view.getController("side")->setSelectedPage("a");
    engine_.advance(0.5f);
    // The way back starts at 500, where the knob was, and not at the 1000 it was heading for.
    EXPECT_EQ(box("knob").x, 250);
    // Leaving the page ends the flash. Still playing, it would have reached only 0.2 by now.
    EXPECT_EQ(get("knob").getAlpha(), 1);
}

// A scene that comes back must show its pages as they were left, not replay how they were reached.
TEST_F(Pages, TransitionsOfAConditionPlayWhenItComesTrueNotOnEachReturnToTheStage) {
    // Held by a RefPtr because the view is taken off the stage and put back, and must survive in
    // between.
    const engine::RefPtr<ui::Component> view = &show(R"(<controller name="side" pages="a b"/>
        <rect name="knob" x="0" size="80"/><rect name="lamp" alpha="0"/><ring name="ring"/>
        <transition name="slide" on="side:b"><track target="knob" x="0: 0; 1: 400"/></transition>
        <transition name="blink" on="side:b" repeat="forever"><track target="lamp" alpha="0: 0; 1: 1"/></transition>
        <transition name="spin" on="enter"><track target="ring" rotation="0: 0; 1: 360"/></transition>
        <rect name="shade" alpha="0"/>
        <transition name="unshade" on="side:a"><track target="shade" alpha="0: 0; 1: 1"/></transition>)");
    const auto comeBack = [&] {
        root_->removeChild(view);
        root_->addChild(view);
        engine_.step();
    };
    // What holds from the start never came true: the view starts out as if it had played.
    EXPECT_FALSE(view->getTransition("unshade")->isPlaying());
    // The declared alpha is 0, so this is the final keyframe of `unshade`, shown without playing.
    EXPECT_EQ(get("shade").getAlpha(), 1);
    view->getController("side")->setSelectedPage("b");
    engine_.advance(2);
    ASSERT_EQ(box("knob").x, 400);

    comeBack();
    EXPECT_EQ(box("knob").x, 400);
    // The finished slide stays at its end. The endless `blink` resumes since its page still holds,
    // and `spin` plays because its trigger is the entering itself.
    EXPECT_FALSE(view->getTransition("slide")->isPlaying());
    EXPECT_TRUE(view->getTransition("blink")->isPlaying());
    EXPECT_TRUE(view->getTransition("spin")->isPlaying());

    root_->removeChild(view);
    // The condition turns false and true again off stage. That counts as coming true, so the slide
    // plays on return and stands at 200 after half its second.
    view->getController("side")->setSelectedPage("a");
    view->getController("side")->setSelectedPage("b");
    root_->addChild(view);
    engine_.advance(0.5f);
    EXPECT_EQ(box("knob").x, 200);
}

struct Transitions : test::Stage {
    ui::Transition& transition(const std::string& name) { return *view_.getTransition(name); }
    float alpha() { return get("light").getAlpha(); }

    // `fade` lasts two seconds, not one, because its `end` label lies beyond the last keyframe.
    // The `stop` value of `pulse` is no point in time but the value left behind when it is
    // stopped.
    ui::Component& view_ = show(R"(<rect name="light" alpha="0"/>
        <transition name="fade"><track target="light" alpha="0: 1; 1: 0"/><label name="end" time="2"/></transition>
        <transition name="on"><track target="light" alpha="0: 1"/></transition>
        <transition name="pulse" repeat="forever"><track target="light" alpha="0: 1; 1: 0.5; stop: 0"/></transition>)");
    const std::function<void()> done_ = [this] { notes_.push_back("done"); };
};

TEST_F(Transitions, PlayAStretchRepeatedlyWithAPause) {
    EXPECT_EQ(transition("fade").getDuration(), 2);
    EXPECT_EQ(transition("fade").getLabelTime("end"), 2);
    // Plays the stretch from 0.25 to 0.75 twice, one second in all. The first value applies at
    // once: at 0.25 the alpha is 0.75.
    transition("fade").play(2, 0.25f, 0.75f, done_);
    EXPECT_EQ(alpha(), 0.75f);

    engine_.advance(0.75f);
    transition("fade").setPaused(true);
    engine_.advance(1);
    // After 0.75 seconds the second pass is at time 0.5, so alpha is 0.5. The paused second must
    // not move it.
    EXPECT_NEAR(alpha(), 0.5, 0.001);
    EXPECT_EQ(noted(), "");

    transition("fade").setPaused(false);
    engine_.advance(1);
    // It rests at the end of the stretch, time 0.75, not at the end of the transition, and reports
    // once for both passes.
    EXPECT_EQ(alpha(), 0.25f);
    EXPECT_EQ(noted(), "done");
}

TEST_F(Transitions, PoseAndStopEndThePlayWithoutItsCallback) {
    transition("fade").play(done_);
    // Jumps to the given time and holds there: alpha stays 0.25 however long the clock runs on.
    transition("fade").pose(0.75f);
    engine_.advance(3);
    EXPECT_EQ(alpha(), 0.25f);

    transition("pulse").play(done_);
    engine_.advance(10.5f);
    // Halfway through the eleventh pass, between 1 and 0.5.
    EXPECT_NEAR(alpha(), 0.75, 0.01);
    transition("pulse").stop();
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(noted(), "");
}

TEST_F(Transitions, TheLaterOneTakesThePropertyOver) {
    transition("fade").play(done_);
    engine_.advance(0.5f);
    transition("on").play();
    engine_.advance(2);
    // `fade` loses only the property: it runs to its end and still reports. Had it kept writing,
    // alpha would be 0 by now.
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(noted(), "done");
}

TEST_F(Transitions, EndWithTheirComponent) {
    // Fetched while the component is on stage. The reference keeps the transition itself alive, so
    // it can be asked to play after its component has been removed.
    const engine::RefPtr<ui::Transition> kept = &transition("fade");
    kept->play(done_);
    root_->removeChildren();
    engine_.advance(3);
    // Playing again without the component must be harmless and must not call back either.
    kept->play(done_);
    engine_.advance(3);
    EXPECT_EQ(noted(), "");
}

TEST_F(Pages, NothingRedrawsUnlessSomethingThatShowsChanges) {
    show(R"(<button name="button" fill="accent" h="100"/>
        <component name="spinner" y="100" size="100"><ring name="ring"/>
          <transition name="spin" on="enter" repeat="forever"><track target="ring" rotation="0: 0; 1: 360"/></transition>
        </component>)");
    // The first draw uses up what is pending after half a second, time for a passing effect to
    // settle. The step that follows shows whether something still asks for frames.
    const auto keepsDrawing = [this] {
        engine_.advance(0.5f);
        engine_.drawIfNeeded();
        engine_.step();
        return engine_.drawIfNeeded();
    };
    EXPECT_TRUE(keepsDrawing());
    get("spinner").setVisible(false);
    // With the spinner hidden, the tap adds a change that shows but must come to rest.
    tap("button");
    EXPECT_FALSE(keepsDrawing());
}

TEST_F(Tweens, EaseRepeatAndEndWithTheirTarget) {
    show(R"(<rect name="target"/>)");
    float eased = 0;
    float orphaned = 0;
    // One repeat means two passes, two seconds in all.
    ui::Tween::to(0, 32, 1)
        ->setEase(ui::Ease::QuintOut)
        ->setRepeat(1)
        ->onUpdate([&](ui::Tween& tween) { eased = tween.getValue(); })
        ->onComplete([this] { notes_.push_back("eased"); });
    ui::Tween::to(0, 2, 2)
        ->setEase(ui::Ease::Linear)
        ->setTarget(&get("target"))
        ->onUpdate([&](ui::Tween& tween) { orphaned = tween.getValue(); })
        ->onComplete([this] { notes_.push_back("orphaned"); });

    engine_.advance(1.5f);
    // Halfway through the second pass QuintOut gives 1 - 0.5^5 = 0.96875, and 32 times that is 31.
    EXPECT_NEAR(eased, 31, 0.01);
    get("target").removeFromParent();
    engine_.advance(1);
    EXPECT_EQ(eased, 32);
    // The tween stops with its target, keeping the 1.5 it had reached, and does not report
    // completion. The other has no target and runs to its end.
    EXPECT_NEAR(orphaned, 1.5, 0.01);
    EXPECT_EQ(noted(), "eased");
}

} // namespace
