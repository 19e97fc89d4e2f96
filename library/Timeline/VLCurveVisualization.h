#pragma once

#include "Timeline/VLCurve.h"
#include "Timeline/VLSvg.h"

#include <string>

/// Debug pictures of a curve, sampled between 0 and 1.
class VLCurveVisualization {
public:
    /// The value over the parameter.
    static std::string toPlotSVG(const VLCurve<float>& curve, int samples);

    /// The path that the pair traces.
    static std::string toPlotSVG(const VLCurve<engine::Vec2>& curve, int samples);

    /// Both components over the parameter, with the keyframes and their handles.
    static std::string toSVG(const VLCurve<engine::Vec2>& curve, int samples);

    /// Writes the plot under the writable folder.
    template <typename T>
    static void saveCurveSVG(const VLCurve<T>& curve, const std::string& fileName, int samples) {
        VLSvg::save(toPlotSVG(curve, samples), fileName);
    }
};
