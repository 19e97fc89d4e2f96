/*
 * Draws curves as SVG text. Each picture starts from a black square with a line across its middle,
 * takes evenly spaced samples of the curve between 0 and 1 and joins neighbouring samples with
 * lines. Zero lies on the middle line, and since SVG's y axis points down, larger values appear
 * lower. The picture with keyframes draws their dots and handles last, so that they lie on top of
 * the lines.
 */
#include "Timeline/VLCurveVisualization.h"

#include <sstream>

using namespace VLSvg;

namespace {

constexpr float Middle = Side / 2;
constexpr float CurveWidth = 2;
constexpr float DotRadius = 5;

template <typename T>
std::vector<T> sample(const VLCurve<T>& curve, int samples) {
    std::vector<T> values;
    // Dividing by one less than the count includes both ends: 5 samples fall at 0, 0.25, 0.5, 0.75
    // and 1. The lower bound of 1 keeps a single sample from dividing by zero.
    for (int index = 0; index < samples; ++index)
        values.push_back(curve.evaluate(static_cast<float>(index) / static_cast<float>(std::max(samples - 1, 1))));
    return values;
}

std::ostringstream beginPlot(bool verticalAxis) {
    std::ostringstream out;
    svgBegin(out, false);
    out << "<rect fill=\"black\" x=\"0\" y=\"0\" height=\" " << Side << "\" width=\"" << Side << "\"/>\n";
    svgLine(out, "white", 1, 0, Middle, Side, Middle);
    if (verticalAxis)
        svgLine(out, "white", 1, Middle, 0, Middle, Side);
    return out;
}

float column(int index, int samples) {
    return static_cast<float>(index) / static_cast<float>(samples) * Side;
}

void drawHandle(std::ostream& out, const char* color, const VLCurve<engine::Vec2>::VLKeyframe& keyframe, float angle,
                float weight, float span) {
    // At most a quarter of the span's width for weights up to 1: a span of 0.5 at weight 1 reaches
    // an eighth of Side. An angle of 0 puts the dot to the right of the keyframe, pi to the left.
    const float reach = span * Side / 4 * weight;
    for (const float value : {keyframe.value.x, keyframe.value.y})
        svgCircle(out, color, keyframe.time * Side + std::cos(angle) * reach, value + Middle + std::sin(angle) * reach,
                  DotRadius);
}

} // namespace

std::string VLCurveVisualization::toPlotSVG(const VLCurve<float>& curve, int samples) {
    auto out = beginPlot(true);
    const auto values = sample(curve, samples);
    for (int index = 1; index < samples; ++index)
        svgLine(out, "red", CurveWidth, column(index, samples), Middle + Middle * values[index],
                column(index - 1, samples), Middle + Middle * values[index - 1]);
    svgEnd(out);
    return out.str();
}

std::string VLCurveVisualization::toPlotSVG(const VLCurve<engine::Vec2>& curve, int samples) {
    auto out = beginPlot(true);
    const auto values = sample(curve, samples);
    for (int index = 0; index + 1 < samples; ++index)
        svgLine(out, "red", CurveWidth, values[index].x + Middle, values[index].y + Middle,
                values[index + 1].x + Middle, values[index + 1].y + Middle);
    svgEnd(out);
    return out.str();
}

std::string VLCurveVisualization::toSVG(const VLCurve<engine::Vec2>& curve, int samples) {
    auto out = beginPlot(false);
    const auto values = sample(curve, samples);
    for (int index = 0; index + 1 < samples; ++index) {
        const float left = column(index, samples);
        const float right = column(index + 1, samples);
        // Red is the x component and green the y component, both against the parameter.
        svgLine(out, "red", CurveWidth, left, values[index].x + Middle, right, values[index + 1].x + Middle);
        svgLine(out, "green", CurveWidth, left, values[index].y + Middle, right, values[index + 1].y + Middle);
    }

    const auto& keyframes = curve.getKeyframes();
    for (std::size_t index = 0; index < keyframes.size(); ++index) {
        const auto& keyframe = keyframes[index];
        for (const float value : {keyframe.value.x, keyframe.value.y})
            svgCircle(out, "white", keyframe.time * Side, value + Middle, DotRadius);
        // A handle's length depends on the segment it belongs to, so the first keyframe has no
        // arriving handle and the last no leaving one.
        if (index > 0)
            drawHandle(out, "red", keyframe, keyframe.inAngle, keyframe.inWeight,
                       keyframe.time - keyframes[index - 1].time);
        if (index + 1 < keyframes.size())
            drawHandle(out, "purple", keyframe, keyframe.outAngle, keyframe.outWeight,
                       keyframes[index + 1].time - keyframe.time);
    }
    svgEnd(out);
    return out.str();
}
