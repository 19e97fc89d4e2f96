#include "Models/PadGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(PadGrid, FillsItsAreaWithNearlySquarePads) {
    const struct {
        engine::Size area;
        engine::Size page;
    } screens[] = {{{1080, 1528}, {1046, 1495}},  // a phone: limited by the height, a little over 96 % of it
                   {{1080, 1948}, {1046, 1616}},  // a tall phone: the pads stop growing at their tallest shape
                   {{1440, 1528}, {1215, 1486}}}; // a tablet: they stop at their widest
    for (const auto& [area, page] : screens) {
        const auto grid = pads::fitGrid(area.width, area);
        ASSERT_TRUE(grid);
        EXPECT_NEAR(grid->pageSize.width, page.width, 1) << area.width << " x " << area.height;
        EXPECT_NEAR(grid->pageSize.height, page.height, 1) << area.width << " x " << area.height;
    }
}

TEST(PadGrid, GivesUpOnAnAreaWithNoRoom) {
    EXPECT_FALSE(pads::fitGrid(1080, {1080, 0}));
    EXPECT_FALSE(pads::fitGrid(0, {0, 1000}));
}

} // namespace
