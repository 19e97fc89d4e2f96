/*
 * Leads a guide through its phases and records each start, entry, exit and finish in one log,
 * whose order is then compared. A phase moves on by a direct call, by a click or by an event, and
 * may open a view that later phases share. The guide owns its phases and listens on their behalf,
 * so leaving a phase, finishing or destroying the guide has to undo those connections.
 */
#include "UI/VLGuide.h"

#include "Scene/VLBaseScene.h"
#include "support/Engine.h"
#include "support/ScratchPackage.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace {

using test::Ui;
using testing::ElementsAre;

class Guide : public testing::Test {
protected:
    void SetUp() override {
        view = package.show().getView();
        guide = std::make_unique<VLGuide>(view);
        guide->getOnStarted().add([this] { log.push_back("started"); });
        guide->getOnFinished().add([this] { log.push_back("finished"); });
    }

    // Each phase made here logs "+name" on entry and "-name" on exit, ahead of callbacks a test
    // adds later.
    VLPhase& phase(const std::string& name) {
        return guide->createPhase(name)
            ->onEnter([this](VLPhase& entered) { log.push_back("+" + entered.getName()); })
            .onExit([this](VLPhase& left) { log.push_back("-" + left.getName()); });
    }

    test::Engine engine;
    test::ScratchPackage package{{
        {"Main", R"(<component><button name="next" size="200"/></component>)"},
        {"hint", R"(<component name="hint" w="400" h="200">
                      <controller name="step" pages="a b c"/>
                      <text name="text"/> <button name="ok"/> <loader name="art" url="ui://Scratch/art" size="10"/>
                    </component>)"},
        {"art", R"(<component><controller name="hand" pages="left right"/></component>)"},
    }};
    ui::Component* view = nullptr;
    std::vector<std::string> log;
    std::unique_ptr<VLGuide> guide;
};

TEST_F(Guide, WalksItsPhasesInOrderOrWhereTheyAreRedirected) {
    VLPhase& first = phase("a");
    VLPhase& last = phase("b");
    guide->start(0);
    guide->advance();
    // Advancing from the last phase finishes the guide.
    guide->advance();
    EXPECT_THAT(log, ElementsAre("started", "+a", "-a", "+b", "-b", "finished"));
    EXPECT_TRUE(guide->isFinished());

    log.clear();
    // then() hands back the phase it was called on, so select() restarts the finished guide at
    // "b", and "a" follows it.
    last.then(first).select();
    guide->advance();
    guide->finish();
    EXPECT_THAT(log, ElementsAre("started", "+b", "-b", "+a", "-a", "finished"));

    VLGuide other;
    // A phase of another guide is refused.
    EXPECT_THROW(other.moveToStep(first), std::runtime_error);
}

TEST_F(Guide, TriggersCountOnlyWhileTheirPhaseIsCurrent) {
    VLEvent<> tick;
    VLEvent<bool> paused;
    int ticksWhileRunning = 0;
    phase("click").advanceWhenClicked("next", view);
    phase("tick").advanceWhen(tick);
    phase("resume").advanceWhenEqual(paused, false);
    guide->withListener(tick, [&] { ++ticksWhileRunning; });
    guide->start(0);

    // Comes too early for "tick": it must neither advance the guide nor be remembered for later,
    // though the guide's own listener counts it.
    tick.invoke();
    Ui::tap("next");
    // "click" has been left by now, so the second tap does nothing.
    Ui::tap("next");
    EXPECT_EQ(guide->getCurrentPhase()->getName(), "tick");
    tick.invoke();
    paused.invoke(true);
    EXPECT_EQ(guide->getCurrentPhase()->getName(), "resume");
    paused.invoke(false);
    // The guide has finished, so this tick is not counted and the total stays at 2.
    tick.invoke();

    EXPECT_THAT(log, ElementsAre("started", "+click", "-click", "+tick", "-tick", "+resume", "-resume", "finished"));
    EXPECT_EQ(ticksWhileRunning, 2);
}

TEST_F(Guide, PhasesShareAViewAndSelectItsPages) {
    VLPhase& first = phase("a").openPopUp("Scratch", "hint").localize("text", "Hello").enterControllerIndex("step", 1);
    first.exitControllerIndex("art", "hand", 1).advanceWhenClicked("ok");
    phase("b").inheritView(first).makeFullScreen().exitControllerIndex("step", 2);
    ui::Component* hint = first.getView();
    // The view exists from the moment the phase is set up, but joins the tree only when the phase
    // is entered.
    EXPECT_EQ(hint->getParent(), nullptr);

    guide->start(0);
    // Centred on a screen of 1080 by 1920: (1080 - 400) / 2 = 340 and (1920 - 200) / 2 = 860.
    EXPECT_EQ(hint->getPosition(), engine::Vec2(340, 860));
    EXPECT_EQ(hint->getController("step")->getSelectedIndex(), 1);
    EXPECT_THAT(Ui::showingTexts(), ElementsAre("Hello"));

    Ui::tap(*hint);
    // The tap moved the guide on to "b", which takes over the same view and stretches it; the exit
    // of "a" reached into the loaded "art" to set its controller.
    EXPECT_EQ(hint->getSize(), view->getSize());
    EXPECT_EQ(VLFairyUtils::getLoaderContent(hint, "art")->getController("hand")->getSelectedIndex(), 1);

    guide->advance();
    EXPECT_EQ(hint->getController("step")->getSelectedIndex(), 2);
    EXPECT_EQ(hint->getParent(), nullptr);
}

TEST_F(Guide, LeavesNothingBehindWhenItsOwnCallbackDestroysIt) {
    VLEvent<> tick;
    phase("a").openScreen("Scratch", "hint").keepViewAlive().advanceWhen(tick);
    // Destroys the guide while it is still entering this phase, so nothing after the callback may
    // touch the guide or the phase.
    phase("b").advanceWhenClicked("next", view).advanceWhen(tick).onEnter([this] { guide.reset(); });
    guide->start(0);

    tick.invoke();
    // The event and the button outlive the guide, so a connection left behind would call into
    // freed memory here.
    tick.invoke();
    Ui::tap("next");

    EXPECT_THAT(log, ElementsAre("started", "+a", "-a", "+b"));
    // Only the "next" button remains. The hint was told to stay after its phase, so it is the
    // guide's destruction that must remove it.
    EXPECT_EQ(view->getChildCount(), 1);
}

} // namespace
