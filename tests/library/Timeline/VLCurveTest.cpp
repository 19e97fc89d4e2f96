/*
 * Checks curve evaluation against values worked out by hand, then the SVG drawings of curves and
 * timelines. A curve keeps keyframes in time order, finds the segment around the requested time
 * and blends its two ends by the keyframe's mode. The drawings are compared as fragments of text,
 * so the coordinates here depend on the exact scale and attribute order.
 */
#include "Timeline/VLCurve.h"

#include "Timeline/VLCurveVisualization.h"
#include "Timeline/VLMath.h"
#include "Timeline/VLTimeline.h"
#include "Timeline/VLTimelineVisualization.h"
#include "support/Engine.h"
#include "support/Java.h"

#include <gmock/gmock.h>

#include <filesystem>

using engine::Vec2;
using testing::HasSubstr;

TEST(VLCurve, InterpolatesBetweenKeyframesAndHoldsOutsideThem) {
    const auto linear = VLCurve<float>::linear(0, 1);
    for (const auto& [t, value] : {std::pair{-0.5f, 0.0f}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {2, 1}})
        EXPECT_FLOAT_EQ(linear.evaluate(t), value) << t;

    const auto eased = VLCurve<float>::easeInOut(0, 1);
    EXPECT_NEAR(eased.evaluate(0.5f), 0.5f, 1e-5);
    // Easing follows 3t² - 2t³, so a quarter of the way gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(eased.evaluate(0.25f), 0.15625f, 1e-5);
    EXPECT_EQ(VLCurve<float>::constant(7).evaluate(-3), 7);

    VLCurve<Vec2> pair;
    // The later keyframe goes in first, so the curve has to sort them. Time 2.5 is a quarter of
    // the way from 2 to 4, and 0.15625 of (10, -20) is (1.5625, -3.125).
    pair.addWeakKeyframe(4, {10, -20});
    pair.addWeakKeyframe(2, {0, 0});
    EXPECT_NEAR(pair.evaluate(2.5f).x, 1.5625f, 1e-4);
    EXPECT_NEAR(pair.evaluate(2.5f).y, -3.125f, 1e-4);
}

TEST(VLCurve, HandlesBendTheCubic) {
    VLCurve<float> curve;
    // Both keyframes have the value 0, so only the first handle lifts the curve. Slope tan(π/4) =
    // 1 over the span of 2 gives a control value of 2, weighted halfway by 3 · 0.5² · 0.5, which
    // makes 0.75.
    curve.addKeyframe(0, 0, 0, engine::Pi / 4, 1, 0);
    curve.addKeyframe(2, 0, 0, 0, 0, 0);
    EXPECT_NEAR(curve.evaluate(1), 0.75f, 1e-5);
}

TEST(VLCurve, ForgetsItsSegmentWhenAKeyframeIsAdded) {
    auto curve = VLCurve<float>::linear(0, 1);
    // This first call lets the curve remember the segment from 0 to 1. A stale segment would give
    // 0.75 again below, where halfway between 9 and 1 is now 5.
    EXPECT_FLOAT_EQ(curve.evaluate(0.75f), 0.75f);
    curve.addLinearKeyframe(0.5f, 9);
    EXPECT_FLOAT_EQ(curve.evaluate(0.75f), 5);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 9);
    EXPECT_FLOAT_EQ(curve.evaluate(0.25f), 4.5f);
}

TEST(VLCurve, ReportsAnUnknownModeAndHoldsItsValue) {
    test::Engine engine;
    // Built after the engine, whose path it needs; it records the error message.
    test::Java java(engine.path());
    VLCurve<float> curve;
    curve.addKeyframe({.time = 0.5f, .mode = VLInterpolationMode{3}, .value = 2});
    curve.addLinearKeyframe(1, 8);

    // The unknown mode leaves the keyframe in use: its 2 is held instead of moving towards the 8.
    EXPECT_EQ(curve.evaluate(0.9f), 2);
    EXPECT_THAT(java.history(),
                testing::Contains(HasSubstr("Invalid interpolation mode on added keyframe: '3' @ 0.5")));
}

TEST(VLMath, ApproximatelyIsStrict) {
    EXPECT_TRUE(VLMath::approximately(0, 1e-7f));
    // A difference of exactly epsilon is already too much, while 1e-7 lies just below it.
    EXPECT_FALSE(VLMath::approximately(0, std::numeric_limits<float>::epsilon()));
}

TEST(DebugPlots, DrawCurvesAndTimelines) {
    EXPECT_THAT(
        VLCurveVisualization::toPlotSVG(VLCurve<float>::linear(0, 1), 2),
        HasSubstr(R"(<line x1="512" y1="1024" x2="0" y2="512" stroke="red" stroke-width="2" opacity="0.65"/>)"));
    const auto pair = VLCurve<Vec2>::linear({0, 0}, {10, -20});
    // The origin sits at (512, 512) and values are added unscaled, so (10, -20) ends at (522,
    // 492).
    EXPECT_THAT(VLCurveVisualization::toPlotSVG(pair, 2), HasSubstr(R"(x1="512" y1="512" x2="522" y2="492")"));
    EXPECT_THAT(VLCurveVisualization::toSVG(pair, 2), HasSubstr(R"(x2="512" y2="492" stroke="green")"));

    VLTimeline timeline;
    // The range from -1 to 3 spreads over 1024 units, which puts the markers at time 1 at x = 512
    // and the red line for time 0 at x = 256.
    timeline.enqueue({"a<b", -1, 3});
    for (const char* name : {"one", "two"})
        timeline.addMarker(
            name, 1, [](float, float) {}, VLMarker::Both);
    const std::string chart = VLTimelineVisualization::toSVG(timeline);
    EXPECT_THAT(chart, HasSubstr(">a&lt;b</text>"));
    EXPECT_THAT(chart, HasSubstr(R"(<text x="512" y="112" color="white" font-size="8" font-family="monospace">two)"));
    EXPECT_THAT(chart, HasSubstr(R"(x1="256" y1="0" x2="256" y2="1024" stroke="red")"));
}

TEST(DebugPlots, StayInsideTheWritableFolder) {
    test::Engine engine;
    VLTimelineVisualization::saveAsSVG({}, "Kit/plot");
    // This path would still resolve to a place inside the folder, but a name that climbs with ".."
    // writes nothing there.
    VLTimelineVisualization::saveAsSVG({}, "Kit/../escaped");
    EXPECT_TRUE(std::filesystem::exists(engine.path("Kit/plot.svg")));
    EXPECT_FALSE(std::filesystem::exists(engine.path("escaped.svg")));
}
