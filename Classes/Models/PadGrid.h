#pragma once

#include "Models/VLPage.h"
#include "engine/Geometry.h"

#include <optional>

namespace pads {

/// The grid has two pages: indexes 0 to 11 lie on page A, 12 to 23 on page B, row by row.
inline constexpr int Columns = 3;
inline constexpr int Rows = 4;
inline constexpr int PadCount = 2 * VLPage::PadCount;

constexpr VLPage pageOf(int gridIndex) {
    return gridIndex < VLPage::PadCount ? VLPage::A : VLPage::B;
}

/// Tutorials write a page switch as the page's value, where a pad would stand.
constexpr bool isPageValue(int value) {
    return value == VLPage::A || value == VLPage::B;
}

/// How large one page of pads is drawn.
struct GridMetrics {
    engine::Size pageSize;
    /// Between two pads, across and down.
    float gap = 0;
};

/// Fits a page of nearly square pads into `area`, in a window `windowWidth` wide. Nothing when the area is
/// too small to hold even the gaps.
std::optional<GridMetrics> fitGrid(float windowWidth, engine::Size area);

} // namespace pads
