/*
 * Plays the pads by touch and by key and checks which of them sound and light up. The tests work
 * on the Tones kit, whose pads cover the kinds of behaviour: one-shot, hold, loop, pads that cut
 * each other off, and one without a sound. listen() renders audio and names the pads heard, so it
 * also moves the sound on. Other tests cover page switching, input gates, redrawing, leaving the
 * screen and custom skins.
 */
#include "PlayScreen.h"

#include "Components/VLBadgePadSkinComponent.h"
#include "Controllers/VLPadsController.h"
#include "KeyFingers.h"
#include "engine/Director.h"
#include "engine/View.h"

#include <SDL_scancode.h>

namespace {

using test::Ui;
using testing::ElementsAre;
using testing::IsEmpty;

using Pads = test::PlayScreenWithTones;

TEST_F(Pads, OneShotSoundsAndLightsWithTheTouchAndPlaysThrough) {
    Ui::press(pad(OneShot));
    EXPECT_EQ(lightOf(OneShot), 1);
    EXPECT_FALSE(app.audio.render(app.audio.blockSize()).isSilent()) << "in the very next block";

    Ui::release();
    EXPECT_THAT(listen(), ElementsAre(OneShot));
    app.advance(ToneSeconds);
    EXPECT_THAT(listen(), IsEmpty());
    EXPECT_EQ(lightOf(OneShot), 0);
}

TEST_F(Pads, HoldPadSoundsOnlyUnderTheFinger) {
    Ui::press(pad(Hold));
    EXPECT_THAT(listen(), ElementsAre(Hold));
    Ui::release();
    EXPECT_THAT(listen(), IsEmpty());
}

TEST_F(Pads, LoopGoesOnLitUntilItIsTappedAgainOrChoked) {
    Ui::tap(pad(Loop));
    // Twice the length of the tone, so a sound that did not repeat would be over by now.
    app.advance(2 * ToneSeconds);
    EXPECT_THAT(listen(), ElementsAre(Loop));
    EXPECT_EQ(lightOf(Loop), 1);

    // The two loops choke each other: starting the second stops the first and puts out its light.
    Ui::tap(pad(RivalLoop));
    EXPECT_THAT(listen(), ElementsAre(RivalLoop));
    EXPECT_EQ(lightOf(Loop), 0);

    Ui::tap(pad(RivalLoop));
    EXPECT_THAT(listen(), IsEmpty());
    EXPECT_EQ(lightOf(RivalLoop), 0);
}

TEST_F(Pads, ChordSoundsTogetherAndAGroupOneAtATime) {
    Ui::press(pad(OneShot), 0);
    Ui::press(pad(OpenHat), 1);
    Ui::press(pad(Hold), 2);
    // listen() names the pads in the order of their index, not of the presses.
    EXPECT_THAT(listen(), ElementsAre(Hold, OpenHat, OneShot));

    Ui::press(pad(ClosedHat), 3);
    EXPECT_THAT(listen(), ElementsAre(Hold, ClosedHat, OneShot));
}

// The finger never lifts: leaving Hold ends its sound, the two one-shots play on, and the last
// pad, which has no sound, stays dark.
TEST_F(Pads, SlidePlaysEveryPadOnItsWayAndLetsGoOfTheLast) {
    Ui::press(pad(Hold));
    Ui::moveTo(pad(OneShot));
    Ui::moveTo(pad(OneShot + 1));
    Ui::moveTo(pad(Missing));
    EXPECT_THAT(listen(), ElementsAre(OneShot, OneShot + 1));
    EXPECT_EQ(lightOf(Missing), 0);
}

TEST_F(Pads, PageSwitchSlidesPageBUnderTheFingersWhileALoopGoesOn) {
    const auto place = Ui::centerOf(pad(OneShot));
    Ui::tap(pad(Loop));
    Ui::tap("navigationBar.btnChangeSide");
    app.step(3);
    EXPECT_LT(Ui::centerOf(pad(OneShot)).x, place.x);
    EXPECT_GT(Ui::centerOf(pad(PageB + OneShot)).x, place.x) << "still on its way";

    app.advance(0.3f);
    // Taps the remembered spot instead of a pad, to prove that page B's pad now lies where page
    // A's was.
    Ui::tap(place);
    EXPECT_THAT(listen(), ElementsAre(Loop, PageB + OneShot));

    Ui::tap("navigationBar.btnChangeSide");
    app.advance(0.3f);
    EXPECT_EQ(Ui::centerOf(pad(OneShot)), place);
}

TEST_F(Pads, FilterAndInputGateKeepTouchesOutButNotTheLessonsOwnPresses) {
    VLPadsController& controller = *scene().getPadsController();
    controller.setFilter([](VLPadComponent*, int index) { return index != OneShot; });
    Ui::press(pad(OneShot));
    EXPECT_EQ(lightOf(OneShot), 0);
    Ui::release();

    controller.setInputEnabled(false);
    Ui::tap(pad(OpenHat));
    // Goes straight to the controller, past the gate that has just stopped the tap on OpenHat.
    controller.pressAndRelease(&pad(OneShot + 1));
    EXPECT_THAT(listen(), ElementsAre(OneShot + 1));
}

TEST_F(Pads, TouchIsHandledWithoutJavaAndAStillScreenDrawsNothing) {
    // Drops the calls made while starting up, so the history holds only what the taps cause.
    app.java.forgetCalls();
    Ui::tap(pad(OneShot));
    Ui::tap(pad(Loop));
    EXPECT_THAT(app.java.history(), IsEmpty());

    app.advance(0.5f);
    // Uses up the redraw still due after the taps; from then on nothing changes, even with the
    // loop sounding.
    app.drawIfNeeded();
    app.advance(2);
    EXPECT_FALSE(app.drawIfNeeded());
}

TEST_F(Pads, LeavingTheScreenSilencesItAndItComesBackDark) {
    Ui::tap(pad(Loop));
    Ui::press(pad(Hold));
    engine::Director::shared()->pushScene(engine::create<engine::Scene>());
    EXPECT_THAT(listen(), IsEmpty());
    EXPECT_THAT(lastEvent("kit_engagement"), testing::IsSupersetOf({"kit_name=\"Tones\"", "user_kit=false"}));

    engine::Director::shared()->popScene();
    app.step();
    EXPECT_EQ(lightOf(Loop), 0);
    EXPECT_EQ(lightOf(OneShot), 0);
    Ui::tap(pad(Loop));
    EXPECT_THAT(listen(), ElementsAre(Loop));
}

TEST_F(Pads, BadgeSkinNeedsATitleAndASkinWithoutTransitionsStillPlays) {
    // Binds the badge component to an existing item and creates it. The side button has no title
    // to hold the badge, so creating it there throws.
    const auto makeBadge = [](const std::string& item) {
        bindItem<VLBadgePadSkinComponent>("ui://ScreenPadsNew/" + item).install();
        return VLFairyUtils::create<VLBadgePadSkinComponent>("ScreenPadsNew", item);
    };
    EXPECT_THAT([&] { makeBadge("btnChangeSide"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Badge title wasn't found")));

    auto* badge = makeBadge("btnSpeed");
    pad(OneShot).setSkin(badge);
    badge->setBadge("C#");
    EXPECT_TRUE(shows("C#"));
    Ui::press(pad(OneShot));
    EXPECT_THAT(listen(), ElementsAre(OneShot));
}

TEST_F(Pads, KeysAreFingersOnThePadsOnShow) {
    KeyFingers keys;
    const auto type = [&](int key) {
        keys.onKey(key, true);
        keys.onKey(key, false);
    };

    keys.onKey(SDL_SCANCODE_Q, true);
    keys.onKey(SDL_SCANCODE_1, true);
    // A second press with no release between is what a held key sends, and it must not count as a
    // new tap on the loop.
    keys.onKey(SDL_SCANCODE_1, true);
    EXPECT_THAT(listen(), ElementsAre(Loop, Hold)) << "a repeat would have stopped the loop";
    keys.onKey(SDL_SCANCODE_Q, false);
    keys.onKey(SDL_SCANCODE_1, false);
    type(SDL_SCANCODE_1);
    EXPECT_THAT(listen(), IsEmpty());

    type(SDL_SCANCODE_TAB);
    // Typed with no frame after the Tab, so keys follow the page chosen, not the one still
    // sliding; C stands for the twelfth pad of a page.
    type(SDL_SCANCODE_C);
    EXPECT_THAT(listen(), ElementsAre(PageB + 11)) << "even before the page has slid in";
    // Lets that sound run out, so the silence checked at the end speaks only for the two keys that
    // follow.
    app.advance(ToneSeconds);

    // Keys must leave the pads alone in two cases: while text is being typed, and while another
    // scene is on top.
    engine::View::shared()->setTextInputActive(true);
    type(SDL_SCANCODE_A);
    engine::View::shared()->setTextInputActive(false);
    engine::Director::shared()->pushScene(engine::create<engine::Scene>());
    app.step();
    type(SDL_SCANCODE_S);
    EXPECT_THAT(listen(), IsEmpty());
}

} // namespace
