#include "Models/PadGrid.h"

namespace pads {
namespace {

constexpr float GapShare = 0.01f;
constexpr float UsableShare = 0.96f;
constexpr float WidthInPads = 3.1f;
constexpr float ShrinkStep = 0.99f;
constexpr float GrowStep = 1.02f;

// A pad's height over its width: as it starts, and as far as it may grow. Then its width over its height.
constexpr float StartAspect = 1.04f;
constexpr float TallestAspect = 1.16f;
constexpr float WidestAspect = 1.08f;

} // namespace

std::optional<GridMetrics> fitGrid(float windowWidth, engine::Size area) {
    const float gap = GapShare * windowWidth;
    const float gaps = 3 * gap;
    const engine::Size usable = area * UsableShare;
    if (windowWidth <= 0 || usable.height <= gaps)
        return std::nullopt;

    float width = (windowWidth - gaps) / WidthInPads;
    float height = StartAspect * width;
    const auto pageWidth = [&] { return Columns * width + gaps; };
    const auto pageHeight = [&] { return Rows * height + gaps; };

    while (pageHeight() > usable.height) {
        width *= ShrinkStep;
        height = StartAspect * width;
    }
    while (height < TallestAspect * width && pageHeight() < usable.height)
        height *= GrowStep;
    while (width / height < WidestAspect && pageWidth() < usable.width)
        width *= GrowStep;
    return GridMetrics{{pageWidth(), pageHeight()}, gap};
}

} // namespace pads
