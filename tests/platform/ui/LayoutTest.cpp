/*
 * Checks that the rules written in a view's XML yield the expected boxes, both at first layout and
 * after sizes, texts or members change at run time. Each test passes its markup to show(), which
 * puts a new view on a root 1080 by 1920 units large, and then reads boxes back in the root's
 * coordinates. Tablet repeats the idea with a window of another shape.
 */
#include "Stage.h"

namespace {

using engine::Rect;
using Layout = test::Stage;

TEST_F(Layout, PlacesAnObjectByItsRules) {
    // In the third case w is 25% of 1080 = 270 and h copies it, so x = 1080 - 30 - 270 = 780 and y
    // = 1920 - 40 - 270 = 1610. In the first row the unsized rect takes what is left: 500 - 2 * 90
    // - 2 * 10 = 300. In the column the hidden rect costs neither height nor gap: 5 + 20 + 10 + 40
    // + 5 = 80.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<rect name="a"/>)", {0, 0, 1080, 1920}},
        {R"(<rect name="a" inset="10 20"/>)", {20, 10, 1040, 1900}},
        {R"(<rect name="a" right="30" bottom="40" w="25%" h="w"/>)", {780, 1610, 270, 270}},
        {R"x(<rect name="a" center="true" w="min(100% - 80, 600)" h="(3 + 2) * 20"/>)x", {240, 910, 600, 100}},
        {R"(<rect name="a" x="40" right="40" max-w="800" h="10"/>)", {140, 0, 800, 10}},
        {R"(<rect name="a" y="b.bottom + 5" y2="c.y"/><rect name="b" h="95"/><rect name="c" bottom="0" h="20"/>)",
         {0, 100, 1080, 1800}},
        {R"(<group x="100" y="100" size="400" pad="50"><rect name="a" w="50%" dy="100%"/></group>)",
         {150, 450, 150, 300}},
        {R"(<row w="500" h="100" gap="10"><rect size="90"/><rect name="a" h="20"/><rect size="90"/></row>)",
         {100, 40, 300, 20}},
        {R"(<row w="500" justify="between"><rect size="100"/><rect name="a" size="100"/></row>)", {400, 0, 100, 100}},
        {R"(<column name="a" pad="5" gap="10"><rect size="20"/><rect size="70" visible="false"/><rect size="40"/>
            </column>)",
         {0, 0, 50, 80}},
        {R"(<grid w="320" h="210" gap="10" columns="3"><rect/><rect/><rect/><rect/><rect name="a"/></grid>)",
         {110, 110, 100, 100}},
        {R"(<grid column-w="500"><rect h="30"/><rect h="50"/><rect name="a" h="30"/></grid>)", {0, 50, 540, 30}},
        {R"(<progress w="400" h="10" min="10" max="30" value="15"><group><rect name="a" w="value * 100%"/></group>
            </progress>)",
         {0, 0, 100, 10}},
    };
    for (const auto& [xml, expected] : cases) {
        // The result is dereferenced unchecked, so every case must contain an object named "a".
        const ui::Object& object = *show(xml).findDescendant("a");
        EXPECT_EQ(Rect(object.localToGlobal(), object.getSize()), expected) << xml;
    }
}

TEST_F(Layout, TheCodeTakesOverOnlyTheRuleItChanges) {
    ui::Component& view = show(R"(<rect name="banner" bottom="0" h="0"/><rect name="page" y2="banner.y"/>)");
    note("page", ui::UIEvent::SizeChanged, "resized");

    get("banner").setSize(get("banner").getWidth(), 120);
    // Code set only the banner's height, as the width passed in was the one it already had. The
    // page ends where the banner starts, at 1920 - 120 = 1800.
    EXPECT_EQ(box("page"), Rect(0, 0, 1080, 1800));
    EXPECT_EQ(noted(), "resized");

    // The banner's other rules still hold: it follows the new width and sits at 1000 - 120 = 880.
    view.setSize(600, 1000);
    EXPECT_EQ(box("banner"), Rect(0, 880, 600, 120));
}

TEST_F(Layout, ACardGrowsWithItsTextAndStaysCentred) {
    show(R"(<column name="card" w="400" pad="20" center="true"><text name="message" text="Short"/></column>)");
    const float line = get("message").getHeight();

    get("message").setText("A message that is far too long for one line");
    // The padding leaves 400 - 2 * 20 = 360 for the text, which wraps to three lines.
    EXPECT_LE(get("message").getWidth(), 360);
    EXPECT_FLOAT_EQ(get("message").getHeight(), 3 * line);
    EXPECT_FLOAT_EQ(get("card").getHeight(), 3 * line + 40);
    EXPECT_FLOAT_EQ(centerOf(get("card")).y, 960);
}

TEST_F(Layout, ALongTitleGivesWayInItsRow) {
    show(R"(<row w="500" gap="20"><text name="title" lines="1" text="A title that cannot possibly fit in here"/>
            <icon name="arrow" icon="close"/></row>)");
    EXPECT_EQ(box("arrow").maxX(), 500);
    // The title gets what the gap and the icon leave: 500 - 20 - 56.
    EXPECT_EQ(box("title").width, 424);
}

TEST_F(Layout, AnObjectJoinsAGroupAtRunTime) {
    ui::Component& view =
        show(R"(<column name="rows" x="50" bottom="0" gap="10"><rect name="first" size="100"/></column>)");
    auto* added = engine::create<ui::Graph>();
    added->setName("added");
    added->setSize(100, 100);
    added->setX(get("first").getX());
    added->setGroup(&get<ui::Group>("rows"));
    view.addChild(added);

    // The column is held at the bottom, so a second member pushes the first one up: 1920 - 210 =
    // 1710.
    EXPECT_EQ(box("first"), Rect(50, 1710, 100, 100));
    EXPECT_EQ(box("rows.added"), Rect(50, 1820, 100, 100));
    // A group's member is still a child of the view, so its position counts from the view and not
    // from the group.
    EXPECT_EQ(added->getPosition(), engine::Vec2(50, 1820));
}

struct Tablet : test::Stage {
    Tablet() : Stage({768, 1024}) {}
};

TEST_F(Tablet, AScreenIsStill1920HighAndTouchesLandWhereItIsDrawn) {
    show(R"(<button name="corner" fill="#FF0000" right="0" bottom="0" size="120"/>)");
    note("corner", ui::UIEvent::Click, "click");
    // 1024 pixels show 1920 units, so the width is 768 * 1920 / 1024 = 1440 units, and the corner
    // starts at 1440 - 120 = 1320.
    EXPECT_EQ(box("corner"), Rect(1320, 1800, 120, 120));
    EXPECT_EQ(engine_.pixel({710, 966}), engine::Color4(255, 0, 0));

    // The button's left edge is drawn at pixel 704, so this tap misses it and the next one hits.
    engine_.tap({698, 966});
    engine_.tap({710, 966});
    EXPECT_EQ(noted(), "click");
}

} // namespace
