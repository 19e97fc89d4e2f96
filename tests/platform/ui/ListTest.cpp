/*
 * Exercises lists: recycling of row objects, scrolling, snapping, looping, nesting and clicks on
 * items. Most tests show a list and pass it to fill(), which makes it virtual and titles each row
 * with its index, so the visible texts tell which items are on screen. A path such as "list.45"
 * finds the object that currently shows item 45.
 */
#include "Stage.h"
#include "engine/EventDispatcher.h"

namespace {

using ui::UIEvent;

struct Lists : test::Stage {
    Lists() {
        write("row", R"(<button w="100%" h="100"><text name="title"/></button>)");
        write("card", R"(<button w="300" h="100%"><text name="title"/></button>)");
    }

    /// Makes the list virtual, with each row's title its index.
    ui::List& fill(const std::string& path, int count) {
        auto& list = get<ui::List>(path);
        list.setVirtual();
        list.setItemRenderer([this](int index, ui::Object* row) {
            row->setText(std::to_string(index));
            // A recycled row is already in the set, so its size counts the distinct objects used
            // and not the calls.
            rowsSeen_.insert(row);
        });
        list.addEventListener(UIEvent::ItemClick, [this, &list](ui::EventContext& context) {
            notes_.push_back(std::to_string(list.getItemIndex(context.getItem())));
        });
        // The count comes last, so that the renderer is in place before the list needs a row.
        list.setItemCount(count);
        return list;
    }

    std::set<ui::Object*> rowsSeen_;
};

TEST_F(Lists, TenThousandRowsNeedOnlyAScreenfulOfObjects) {
    show(R"(<list name="list" item="row" h="1000" gap="10"/>)");
    ui::List& list = fill("list", 10'000);
    // Rows start 110 apart, so the tenth starts at 990 and still shows its top 10 units.
    EXPECT_EQ(list.getChildCount(), 10);

    for (int index = 0; index < 10'000; index += 997) {
        list.scrollToItem(index);
        // The drag leaves the list between two rows, where recycling has to cope with rows cut off
        // at both ends.
        drag(list, {0, -333});
    }
    list.scrollToItem(9'999);
    // No more than ten rows can be in view at a time, so the bound leaves room for one spare
    // object.
    EXPECT_LE(rowsSeen_.size(), 11u);
    EXPECT_EQ(box("list.9999").maxY(), 1000);
    EXPECT_EQ(list.getChildAt(0)->getText(), std::to_string(list.childIndexToItemIndex(0)));
    EXPECT_EQ(list.itemIndexToChildIndex(5), -1);

    // The list is scrolled to its far end here, so losing nearly all items must also bring it back
    // to the top.
    list.setItemCount(3);
    EXPECT_THAT(showingTexts(), testing::ElementsAre("0", "1", "2"));
    EXPECT_EQ(box("list.0").y, 0);
}

TEST_F(Lists, ATapClicksTheItemAndADragDoesNot) {
    show(R"(<list name="list" item="row" h="1000"/>)");
    fill("list", 100).scrollToItem(40);
    engine::EventDispatcher::shared()->addCustomListener("GListTouchBeginEvent", [this](void* data) {
        notes_.push_back("touch" + std::to_string(static_cast<ui::ListTouchBeginEvent*>(data)->itemIndex));
    });
    note("list.45", UIEvent::Click, "click");

    tap("list.45");
    // The order is the touch on the list, the button's own click, then the list's ItemClick with
    // the index.
    EXPECT_EQ(noted(), "touch45 click 45");
    drag(get("list.45"), {0, -40});
    EXPECT_EQ(noted(), "touch45");
}

TEST_F(Lists, AFlingGlidesOnAndComesToRestInsideTheEnds) {
    show(R"(<list name="list" item="row" h="1000"/>)");
    const ui::Scroller& scroller = *fill("list", 30).getScroller();
    note("list", UIEvent::ScrollEnd, "rest");

    engine_.drag({100, 450}, {100, 50}, 6);
    // The finger moves 400 pixels, which are 800 units, but the first part of a drag is spent
    // before scrolling starts.
    EXPECT_LT(scroller.getPosition(), 800);
    engine_.advance(3);
    // The furthest position is 30 * 100 - 1000 = 2000.
    EXPECT_EQ(scroller.getPosition(), 2000);
    EXPECT_EQ(noted(), "rest");

    engine_.wheel({100, 100}, {0, -2});
    engine_.advance(1);
    // Two notches of the wheel move back 360 units.
    EXPECT_EQ(scroller.getPosition(), 1640);
    engine_.drawIfNeeded();
    engine_.advance(1);
    // Once the list rests, a further second of frames must leave nothing to redraw.
    EXPECT_FALSE(engine_.drawIfNeeded());
}

TEST_F(Lists, NestedListsShareADragByItsDirection) {
    show(R"(<list name="page"><list name="shelf" layout="row" item="card" h="400"/><rect h="5000"/></list>)");
    const ui::Scroller& shelf = *fill("page.shelf", 20).getScroller();
    const ui::Scroller& page = *get<ui::List>("page").getScroller();

    // The first 24 units go into recognising the drag, so 324 scrolls the shelf by 300. The
    // smaller vertical part must not reach the page.
    drag(get("page.shelf"), {-324, -60});
    EXPECT_NEAR(shelf.getPosition(), 300, 0.1);
    EXPECT_EQ(page.getPosition(), 0);
    // Now the vertical part is larger, so the page takes the whole drag, by 124 - 24 = 100, and
    // the shelf keeps its place.
    drag(get("page.shelf"), {-60, -124});
    EXPECT_NEAR(shelf.getPosition(), 300, 0.1);
    EXPECT_NEAR(page.getPosition(), 100, 0.1);
}

TEST_F(Lists, ALoopingListRunsOnPastBothEndsAndSnaps) {
    show(R"(<list name="list" layout="row" item="card" w="900" h="200" snap="true"/>)");
    ui::List& list = fill("list", 4);
    list.setVirtualAndLoop();

    // After the 24 units of slack the list has moved 256, and snapping completes the 300 of a
    // whole card. Item 3 thus comes in before item 0.
    drag(list, {280, 0});
    engine_.advance(1);
    EXPECT_THAT(showingTexts(), testing::ElementsAre("3", "0", "1"));
    EXPECT_EQ(box("list.3").x, 0);
    // Ten cards along, the first one in view is item 10 % 4 = 2.
    list.getScroller()->setPosition(300 * 10);
    EXPECT_THAT(showingTexts(), testing::ElementsAre("2", "3", "0"));
}

TEST_F(Lists, RowsMayDifferInItemAndHeight) {
    write("heading", R"(<component h="40"/>)");
    show(R"(<list name="list" item="row" h="500"/>)");
    // The same list is laid out first with real children and then as a virtual one, and both must
    // agree.
    for (const bool isVirtual : {false, true}) {
        auto& list = get<ui::List>("list");
        if (isVirtual)
            list.setVirtual();
        list.setItemProvider([](int index) { return index % 3 == 0 ? "ui://Test/heading" : ""; });
        list.setItemRenderer([](int index, ui::Object* row) {
            if (index == 2)
                row->setHeight(200);
        });
        list.setItemCount(50);
        EXPECT_EQ(get("list.3").getItemUrl(), "ui://Test/heading");
        // Items 0 to 3 are 40, 100, 200 and 40 high, which puts item 4 at 380.
        EXPECT_EQ(box("list.4"), engine::Rect(0, 380, 1080, 100));
    }
}

TEST_F(Lists, AVirtualGridFillsLineByLine) {
    show(R"(<list name="list" layout="grid" columns="3" item="row" w="920" h="300" gap="10"/>)");
    ui::List& list = fill("list", 100);
    list.scrollToItem(99);
    // Item 99 is alone in the last line, which ends at the list's bottom edge. Item 98 closes the
    // line above, at x = 2 * 310 and y = 200 - 110.
    EXPECT_EQ(box("list.99"), engine::Rect(0, 200, 300, 100));
    EXPECT_EQ(box("list.98"), engine::Rect(620, 90, 300, 100));
    // Three lines are in view: the last with one item, a full one, and one that is cut off at the
    // top.
    EXPECT_EQ(list.getChildCount(), 7);
}

TEST_F(Lists, ARendererThatShortensTheListIsNotAskedForLostItems) {
    show(R"(<list name="list" item="row"/>)");
    // Starting with no items keeps fill()'s own renderer from being called before it is replaced.
    ui::List& list = fill("list", 0);
    list.setItemRenderer([&](int index, ui::Object*) {
        EXPECT_LT(index, list.getItemCount());
        // This changes the count while the list is still rendering, so the items from 4 on must no
        // longer be requested.
        if (index == 3)
            list.setItemCount(2);
    });
    list.setItemCount(10);
    EXPECT_EQ(list.getChildCount(), 2);
}

} // namespace
