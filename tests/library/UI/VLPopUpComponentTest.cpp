/*
 * Drives one VLPopUpComponent through a small scene and checks where it stands beside a target,
 * when it yields to a master, how it answers taps and how it fits its text. The tests share the
 * fixture's bubble and target. Placement is read after engine.step(), which gives the bubble a
 * frame to follow the target's move.
 */
#include "UI/VLPopUpComponent.h"

#include "support/Engine.h"
#include "support/ScratchPackage.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace {

using test::Ui;

class PopUp : public testing::Test {
protected:
    void SetUp() override {
        package.show({bindItem<VLPopUpComponent>("ui://Scratch/bubble")});
        bubble = &Ui::get<VLPopUpComponent>("bubble");
        target = &Ui::get("target");
    }

    test::Engine engine;
    test::ScratchPackage package{{
        {"Main", R"(<component>
                      <rect name="target" size="100"/> <use name="master" item="bubble"/> <use name="bubble" item="bubble"/>
                    </component>)"},
        {"bubble", R"(<component w="400" h="120">
                        <controller name="modal" pages="hidden shown hiding"/>
                        <controller name="anchor" pages="above below left"/>
                        <text name="title"/> <rect name="arrowTop" size="40"/> <rect name="arrowBottom" size="40"/>
                        <rect name="arrowRight" size="40"/>
                      </component>)"},
    }};
    VLPopUpComponent* bubble = nullptr;
    ui::Object* target = nullptr;
};

TEST_F(PopUp, FollowsItsTargetAndStaysOnScreen) {
    // The target is 100 wide and the bubble 400, so x is 500 + 50 - 200 = 350 and the 40 wide
    // arrow stands at 200 - 20 = 180. Near an edge the bubble stops at 0 or 1080 and the arrow
    // shifts instead: 1030 - 680 - 20 = 330.
    const struct {
        engine::Vec2 target, bubble;
        float arrowX;
        const char* anchor;
    } cases[] = {
        {{500, 900}, {350, 790}, 180, "above"},
        {{500, 183}, {350, 293}, 180, "below"},
        {{0, 900}, {0, 790}, 30, "above"},
        {{980, 900}, {680, 790}, 330, "above"},
    };
    // The offset of 10 moves the bubble down on either side: 900 - 120 + 10 = 790 above, 183 + 100
    // + 10 = 293 below.
    bubble->highlightHorizontallyCentered(target, true, 10);
    for (const auto& expected : cases) {
        target->setPosition(expected.target);
        engine.step();
        EXPECT_EQ(bubble->getPosition(), expected.bubble);
        EXPECT_EQ(Ui::get("bubble.arrowBottom").getX(), expected.arrowX);
        EXPECT_EQ(bubble->getController("anchor")->getSelectedPage(), expected.anchor);
    }

    bubble->stopTracking();
    target->setPosition(0, 0);
    engine.step();
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(680, 790));
}

TEST_F(PopUp, StandsLeftOfItsTargetWhereTheScreenLeavesRoom) {
    // Left of the target x is 500 - 400 - 12 = 88. With the target at 300 that would be -112, so
    // the bubble goes above, and the repeated first row shows that it comes back.
    const struct {
        engine::Vec2 target, bubble;
        const char* anchor;
    } cases[] = {
        {{500, 900}, {88, 890}, "left"},
        {{300, 900}, {150, 780}, "above"},
        {{500, 900}, {88, 890}, "left"},
    };
    bubble->highlightFromTheLeft(target);
    for (const auto& expected : cases) {
        target->setPosition(expected.target);
        engine.step();
        EXPECT_EQ(bubble->getPosition(), expected.bubble);
        EXPECT_EQ(bubble->getController("anchor")->getSelectedPage(), expected.anchor);
    }
}

TEST_F(PopUp, GivesWayToItsMaster) {
    auto& master = Ui::get<VLPopUpComponent>("master");
    bubble->setMaster(&master);
    master.show();
    // The request is held back, not dropped: the bubble appears below as soon as the master hides,
    // with no second highlight.
    bubble->highlight(target);
    EXPECT_FALSE(bubble->isShown());

    for (const bool masterShown : {false, true, false}) {
        masterShown ? master.show() : master.hide();
        engine.step();
        EXPECT_EQ(bubble->isShown(), !masterShown);
        EXPECT_EQ(bubble->isOpaque(), !masterShown);
    }
}

TEST_F(PopUp, HidesOnTheFirstClickOnly) {
    int clicks = 0;
    bubble->getOnClick().add([&] { ++clicks; });
    bubble->hideOnClick();
    // hideOnClick is spent by the first tap, while the ordinary listener hears both.
    for (const bool staysShown : {false, true}) {
        bubble->show();
        Ui::tap(*bubble);
        EXPECT_EQ(bubble->isShown(), staysShown);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(PopUp, WrapsLongTextsAndGrowsAroundThem) {
    const auto wrap = VLPopUpComponent::sanitizeMaxLettersPerLine;
    // A line ends only once it is longer than the limit: at the next space, or, with true, right
    // after the fifth character. Characters count, not bytes.
    EXPECT_EQ(wrap("abcd efg hi", 4, false), "abcd efg\nhi");
    EXPECT_EQ(wrap("あいうえおかきくけこさ", 4, true), "あいうえお\nかきくけこ\nさ");

    bubble->setText("Tap the pads that the ball jumps on");
    const ui::Object& title = Ui::get("bubble.title");
    EXPECT_EQ(title.getText(), "Tap the pads that the ball\njumps on");
    EXPECT_EQ(bubble->getSize(), engine::Size(title.getWidth() + 48, title.getHeight() + 48));
}

} // namespace
