#pragma once

#include <string>

class VLTimeline;

/// A debug chart of a timeline: a row for each sequence and a line for each marker.
class VLTimelineVisualization {
public:
    static std::string toSVG(const VLTimeline& timeline);

    /// Writes `name` + ".svg" under the writable folder, as `VLSvg::save` does.
    static void saveAsSVG(const VLTimeline& timeline, const std::string& name);
};
