/*
 * Follows touches from the simulated fingers to the objects that receive them: hit testing,
 * bubbling, capture, roll-over, clicks, and the buttons and sliders built on these. Listeners
 * append labels to the fixture's notes, and noted() returns and clears them, so each expectation
 * covers just the events since the previous call and also fixes their order.
 */
#include "Stage.h"
#include "engine/Director.h"

namespace {

using ui::UIEvent;
using Touch = test::Stage;

// Three pads of 300 units side by side, whose notes read "+a" for rolling over, "-a" for rolling
// out and "a!" for a click.
struct Pads : test::Stage {
    Pads() {
        show(R"(<row w="900" h="300"><button name="a"/><button name="b"/><button name="c"/></row>)");
        for (const std::string pad : {"a", "b", "c"}) {
            note(pad, UIEvent::RollOver, "+" + pad);
            note(pad, UIEvent::RollOut, "-" + pad);
            note(pad, UIEvent::Click, pad + "!");
        }
    }
};

TEST_F(Pads, EachFingerOfAChordLandsAndLiftsOnce) {
    press(get("a"), 1);
    press(get("b"), 2);
    press(get("c"), 3);
    EXPECT_EQ(noted(), "+a +b +c");
    release(2);
    release(3);
    release(1);
    // The order follows the lifting of the fingers, and each click comes before its roll-out.
    EXPECT_EQ(noted(), "b! -b c! -c a! -a");
}

TEST_F(Pads, ASlideRollsOverEachPadOnceAndClicksNone) {
    // The finger goes from the middle of "a" at 150 to the middle of "c" at 750. It lifts on a pad
    // it did not start on, so there is no click.
    drag(get("a"), {600, 0});
    EXPECT_EQ(noted(), "+a -a +b -b +c -c");
}

TEST_F(Pads, TenFingersOnOnePadEachCountAndTheLastLetsItUp) {
    const ui::Controller& state = *get<ui::Button>("a").getController("button");
    for (int finger = 0; finger < 10; ++finger)
        press(get("a"), finger);
    for (int finger = 0; finger < 10; ++finger) {
        // Checked before each release: the button has to stay down while at least one finger is
        // left on it.
        EXPECT_EQ(state.getSelectedPage(), "down");
        release(finger);
    }
    EXPECT_EQ(state.getSelectedPage(), "up");
    // Counted in the notes directly, because noted() would join and clear them.
    EXPECT_EQ(std::count(notes_.begin(), notes_.end(), "+a"), 10);
    EXPECT_EQ(std::count(notes_.begin(), notes_.end(), "-a"), 10);
}

TEST_F(Pads, ASceneChangeLiftsTheFingersWithoutAClick) {
    press(get("a"));
    engine::Director::shared()->pushScene(engine::create<engine::Scene>());
    engine_.step();
    // The finger was already lifted by the scene change, so the real release must not add a click
    // or a second roll-out.
    release();
    EXPECT_EQ(noted(), "+a -a");
}

TEST_F(Touch, GoesToTheTopmostObjectThatTakesIt) {
    // The flag tells whether the cover keeps the tap from the button, which fills the screen and
    // is tapped in its middle. Scaled to a tenth from its corner, a component covers only 108 by
    // 192 units and misses that point. A button of 1500 units reaches it from a group of 10,
    // unless the group clips.
    const std::pair<const char*, bool> covers[] = {
        {R"(<component/>)", true},
        {R"(<component opaque="false"><rect/></component>)", false},
        {R"(<component touchable="false"><button/></component>)", false},
        {R"(<component visible="false"/>)", false},
        {R"(<component z="-1"/>)", false},
        {R"(<component scale="0.1" pivot="0"/>)", false},
        {R"(<rect opaque="true"/>)", true},
        {R"(<group fill="surface"/>)", true},
        {R"(<group size="10"><button size="1500"/></group>)", true},
        {R"(<group size="10" clip="true"><button size="1500"/></group>)", false},
    };
    for (const auto& [cover, blocks] : covers) {
        show(std::string(R"(<button name="under"/>)") + cover);
        note("under", UIEvent::Click, "click");
        tap("under");
        // Reading the notes also empties them for the next case.
        EXPECT_EQ(noted().empty(), blocks) << cover;
    }
}

TEST_F(Touch, BubblesUntilItIsStoppedAndTagsPickListeners) {
    show(R"(<component name="card"><button name="play" size="200"/></component>)");
    note("card", UIEvent::Click, "card");
    get("card.play").addClickListener([](ui::EventContext& context) { context.stopPropagation(); }, 7);
    note("card.play", UIEvent::Click, "play");

    tap("card.play");
    // Stopping the propagation keeps the event from the card, but other listeners on the same
    // button still run.
    EXPECT_EQ(noted(), "play");
    get("card.play").removeClickListener(7);
    tap("card.play");
    // Only the listener tagged 7 was removed, so the click now reaches the card too.
    EXPECT_EQ(noted(), "play card");
}

TEST_F(Touch, ACaptorFollowsTheFingerAnywhere) {
    show(R"(<rect name="handle" size="100"/>)");
    engine::Vec2 last;
    get("handle").addEventListener(UIEvent::TouchBegin, [](ui::EventContext& context) { context.captureTouch(); });
    get("handle").addEventListener(UIEvent::TouchMove,
                                   [&](ui::EventContext& context) { last = context.getPosition(); });
    note("handle", UIEvent::TouchEnd, "end");
    note("handle", UIEvent::Click, "click");

    drag(get("handle"), {500, 300});
    // The drag starts at the handle's centre, (50, 50), and ends far outside it. The capture still
    // delivers the moves and the end, but no click.
    EXPECT_EQ(last, engine::Vec2(550, 350));
    EXPECT_EQ(noted(), "end");
}

TEST_F(Touch, AListenerMayRemoveItselfItsObjectOrItsRoot) {
    ui::Component& view =
        show(R"(<button name="once" h="100"/><button name="gone" y="100" h="100"/><button name="quit" y="200"/>)");
    engine_.step();
    get("once").addClickListener([&](ui::EventContext&) { get("once").removeClickListener(); });
    // Added after the listener that clears the click listeners, so it is removed during the
    // dispatch and must not be called.
    note("once", UIEvent::Click, "removed meanwhile");
    get("gone").addEventListener(UIEvent::TouchBegin, [&](ui::EventContext&) { get("gone").removeFromParent(); });
    note("gone", UIEvent::Click, "off stage");
    // An object removed while it is pressed still gets its roll-out, so that it is not left in the
    // pressed state.
    note("gone", UIEvent::RollOut, "out");
    get("quit").addClickListener([&](ui::EventContext&) { root_.reset(); });
    note("quit", UIEvent::Exit, "exit");
    // Removes the view while the root is already being torn down by the click on "quit".
    view.addEventListener(UIEvent::Exit, [&](ui::EventContext&) { view.removeFromParent(); });

    tap("once");
    tap("gone");
    tap("quit");
    engine_.step();
    EXPECT_EQ(noted(), "out exit");
    EXPECT_EQ(ui::Root::getGlobal(), nullptr);
}

TEST_F(Touch, TogglesAndRadioButtonsKeepTheirSelection) {
    ui::Component& view = show(R"(<controller name="tab" pages="songs more"/>
        <column w="300" h="1000">
          <button name="toggle" mode="toggle"/>
          <button name="songs" mode="radio" goto="tab:songs"/><button name="more" mode="radio" goto="tab:more"/>
          <button name="left" selected="true" mode="radio"/><button name="right" mode="radio"/>
        </column>)");
    // Collects the names through the notes, so these must be empty before it is called.
    const auto selected = [&] {
        // The buttons stand inside a column in the markup, yet they are children of the view
        // itself.
        for (const auto& child : view.getChildren()) {
            if (auto* button = child->as<ui::Button>(); button && button->isSelected())
                notes_.push_back(button->getName());
        }
        return noted();
    };
    // "songs" is selected from the start because its page is the controller's first.
    EXPECT_EQ(selected(), "songs left");

    // The second tap on "right" must not clear it: a radio button stays selected, while a toggle
    // changes with each tap.
    for (const char* button : {"toggle", "more", "right", "right"})
        tap(button);
    EXPECT_EQ(selected(), "toggle more right");
    EXPECT_EQ(view.getController("tab")->getSelectedPage(), "more");

    tap("toggle");
    // Changing the page from code moves the selection from "more" to "songs" and leaves the radio
    // buttons without a controller alone.
    view.getController("tab")->setSelectedIndex(0);
    EXPECT_EQ(selected(), "songs right");
}

TEST_F(Touch, AClickAsksTheRootForTheButtonsSound) {
    struct Speaker : ui::Root {
        using Root::Root;
        void playSound(const std::string& file, float) override { played.push_back(file); }
        std::vector<std::string> played;
    };
    const auto speaker = engine::makeRef<Speaker>(engine_.show());
    // Replaces the fixture's root, so that show() and the taps use the one that records sounds.
    root_ = speaker;
    show(R"(<button name="loud" sound="a.wav" h="100"/><button name="silent" sound="" y="100"/>)");
    tap("loud");
    tap("silent");
    EXPECT_THAT(speaker->played, testing::ElementsAre("a.wav"));
}

TEST_F(Touch, ASliderFollowsItsGripAndReportsOnlyTheUser) {
    show(R"(<slider name="seek" x="100" w="800" h="100" value="25"><button name="grip" size="100" cx="value * 100%"/>
            </slider>)");
    auto& slider = get<ui::Slider>("seek");
    note("seek.grip", UIEvent::TouchBegin, "grab");
    note("seek", UIEvent::Changed, "changed");
    note("seek.grip", UIEvent::TouchEnd, "drop");

    // Lands on the track, away from the grip, so nothing is reported. Neither is the value set
    // from code.
    tap(engine::Vec2(800, 50));
    slider.setValue(50);
    EXPECT_EQ(noted(), "");

    // The grip's centre is at 100 + 50% of 800 = 500, so it is held 20 units off centre. That
    // distance is kept: moving by 200 of 800 units adds 25, whatever the height of the finger.
    press({520, 50});
    moveTo({720, 400});
    EXPECT_NEAR(slider.getValue(), 75, 0.01);
    moveTo({1070, 400});
    release();
    EXPECT_EQ(slider.getValue(), 100);
    // The value stops at 100, with the grip's centre at the track's end: 900 - 50 = 850.
    EXPECT_EQ(box("seek.grip").x, 850);
    EXPECT_EQ(noted(), "grab changed changed drop");
}

} // namespace
