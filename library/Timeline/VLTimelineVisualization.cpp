/*
 * Draws a timeline as one SVG string, with time running from left to right. The background is
 * written first, then the sequences, the markers and a red line at time 0, since SVG paints in the
 * order of writing. The timeline is only read, but the row colors come from lrand48, which
 * advances random state shared by the whole process.
 */
#include "Timeline/VLTimelineVisualization.h"

#include "Timeline/VLMath.h"
#include "Timeline/VLSvg.h"
#include "Timeline/VLTimeline.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

using namespace VLSvg;

namespace {

constexpr float LabelSize = 8;

VLColor32 randomColor() {
    const long bits = lrand48();
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(0), byte(8), byte(16), 255};
}

void drawSequence(std::ostream& out, const VLSequence& sequence, const VLRect& row) {
    svgRect(out, getColor(randomColor()), row);
    svgText(out, "white", row.minX, row.minY + row.getHeight() / 2, sequence.getName());
    float y = row.minY;
    for (const auto& playable : sequence.getElements()) {
        // Names start at the top edge of the row and go down in steps of 16, twice the label size.
        svgText(out, "white", row.minX + row.getWidth() / 2, y, playable->getName(), LabelSize);
        y += 16;
    }
}

} // namespace

std::string VLTimelineVisualization::toSVG(const VLTimeline& timeline) {
    const auto toX = [start = timeline.getStartTime(), end = timeline.getEndTime()](float time) {
        // On a timeline from 2 s to 10 s, a time of 4 s gives 0.25 and so an x of 256.
        return VLMath::inverseLerp(start, end, time) * Side;
    };

    std::ostringstream out;
    svgBegin(out, true);
    svgRect(out, "black", {0, Side, 0, Side});

    float top = 0;
    for (const VLSequence& sequence : timeline.getSequences()) {
        // Rows share the height evenly, 256 for four sequences; with none the loop does not run,
        // so there is no division by zero.
        const float bottom = top + Side / static_cast<float>(timeline.getSequences().size());
        drawSequence(out, sequence, {toX(sequence.getStartTime()), toX(sequence.getEndTime()), top, bottom});
        top = bottom;
    }

    std::vector<float> drawn;
    for (const VLMarker& marker : timeline.getMarkers()) {
        const float x = toX(marker.getTime());
        // Earlier markers at the same x push the label down, so three of them are labelled at 80,
        // 112 and 144.
        const auto stacked =
            std::count_if(drawn.begin(), drawn.end(), [x](float other) { return VLMath::approximately(x, other); });
        drawn.push_back(x);
        svgCircle(out, "white", x, 64, 5);
        svgLine(out, "white", 1, x, 0, x, Side);
        svgText(out, "white", x, 80 + 32 * static_cast<float>(stacked), marker.getName(), LabelSize);
    }

    // When 0 lies outside the timeline's range, this line falls outside the viewBox.
    svgLine(out, "red", 1, toX(0), 0, toX(0), Side);
    svgEnd(out);
    return out.str();
}

void VLTimelineVisualization::saveAsSVG(const VLTimeline& timeline, const std::string& name) {
    save(toSVG(timeline), name + ".svg");
}
