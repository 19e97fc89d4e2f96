/*
 * Renders small scenes into a 200 by 200 image and checks the pixels of shapes, gradients, nodes,
 * images and text. Most tests hand a painting to paint(), which puts it into a Painter node, shows
 * it and captures the frame. Areas are measured by summing the red channel with ink(), colours are
 * compared at single points with IsNear, and whole images are compared where two ways of drawing
 * must agree exactly.
 */
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/Utf8.h"
#include "support/Engine.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using Painting = std::function<void(Canvas&)>;

constexpr Color4 Red{255, 0, 0};
constexpr Color4 Blue{0, 0, 255};
constexpr Rect Square{20, 20, 100, 100};

class Painter : public Node {
public:
    explicit Painter(Painting painting) : painting_(std::move(painting)) {}

private:
    void draw(Canvas& canvas) override { painting_(canvas); }

    Painting painting_;
};

class CanvasTest : public testing::Test {
protected:
    // Each call shows a scene of its own, so one test can paint many times and compare the
    // results. The painting may refer to the caller's locals, as the capture is taken before this
    // returns.
    Image paint(Painting painting) {
        engine.show()->addChild(create<Painter>(std::move(painting)));
        return engine.capture();
    }

    test::Engine engine{{200, 200}};
};

/// How many pixels' worth of red there is.
float ink(const Image& image) {
    // White counts as fully as red does, so white shapes can be measured too.
    float sum = 0;
    for (const Color4 pixel : image.pixels)
        sum += pixel.r / 255.0f;
    return sum;
}

// The differences of the three channels are added up, and alpha is left out. The unary plus makes
// the listener print numbers instead of characters.
MATCHER_P(IsNear, color, "") {
    *result_listener << +arg.r << ',' << +arg.g << ',' << +arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 12;
}

// The paint is translucent, so triangles that overlap show as plainly as gaps.
TEST_F(CanvasTest, EveryShapeCoversItsTrueArea) {
    constexpr Color4 Half = White.withAlpha(128);
    constexpr Vec2 Middle = Square.center();
    constexpr float Disc = Pi * 50 * 50;
    constexpr float Ring = Disc - Pi * 40 * 40;
    static constexpr Vec2 Arrow[] = {{20, 20}, {70, 60}, {120, 20}, {70, 120}};
    const auto sector = [=](float sweep) {
        // Copies sweep, which is gone by the time the painting runs.
        return [=](Canvas& c) {
            c.clipSector(Middle, 30, sweep);
            c.fillEllipse(Square, Half);
        };
    };
    // The areas follow from the shapes. Rounding cuts (4 - Pi) * 30 * 30 off the box, and the
    // border leaves 10000 - 80 * 80 = 3600. The arc is three quarters of the ring plus two round
    // ends of radius 5, together Pi * 25. The lines are 100 long, as 60 and 80 are the sides of a
    // right angle. The arrow is a triangle of 5000 less a notch of 2000.
    const std::tuple<const char*, Painting, float> cases[] = {
        {"box", [&](Canvas& c) { c.fillBox(Square, 0, Half); }, 10000},
        {"rounded box", [&](Canvas& c) { c.fillBox(Square, 30, Half); }, 10000 - (4 - Pi) * 900},
        {"border", [&](Canvas& c) { c.strokeBox(Square, 0, 10, Half); }, 3600},
        {"ellipse",
         [&](Canvas& c) {
             c.fillEllipse({20, 20, 100, 50}, Half);
         },
         Disc / 2},
        {"ring", [&](Canvas& c) { c.strokeEllipse(Square, 10, Half); }, Ring},
        {"arc", [&](Canvas& c) { c.strokeArc(Middle, 50, 10, 0, -270, Half); }, Ring * 0.75f + Pi * 25},
        {"line",
         [&](Canvas& c) {
             c.drawLine({20, 20}, {80, 100}, 4, Half);
         },
         400},
        {"hairline",
         [&](Canvas& c) {
             // Thinner than a pixel, it has to get fainter rather than wider to keep 100 * 0.5 =
             // 50.
             c.drawLine({20, 20}, {80, 100}, 0.5f, Half);
         },
         50},
        {"concave polygon", [&](Canvas& c) { c.fillPolygon(Arrow, Half); }, 3000},
        {"narrow sector", sector(45), Disc / 8},
        {"wide sector", sector(-300), Disc * 300 / 360},
        {"empty sector", sector(0), 0},
    };
    // A covered pixel has a red of 128, so 255 / 128 turns ink back into pixels. The tolerance is
    // 1.5 percent, hence none for the empty sector.
    for (const auto& [name, painting, area] : cases)
        EXPECT_NEAR(ink(paint(painting)) * 255 / 128, area, area * 0.015f) << name;
}

TEST_F(CanvasTest, SlantedEdgesAreSmoothAndUprightOnesLeaveNoSeam) {
    const auto partlyCovered = [](const Image& image) {
        return std::count_if(image.pixels.begin(), image.pixels.end(), [](Color4 p) { return p.r > 20 && p.r < 235; });
    };
    EXPECT_GT(partlyCovered(paint([](Canvas& c) { c.fillEllipse(Square, White); })), 150);
    EXPECT_GT(partlyCovered(paint([](Canvas& c) {
                  c.clipSector({100, 100}, 20, 100);
                  c.fillBox({0, 0, 200, 200}, 0, White);
              })),
              100);
    // The boxes meet at 10.3 + 20.2 = 30.5. Blending two half covered edges there would give about
    // 191 and show as a seam, so upright edges must land on whole pixels.
    EXPECT_EQ(partlyCovered(paint([](Canvas& c) {
                  c.fillBox({10.3f, 10, 20.2f, 20}, 0, White);
                  c.fillBox({30.5f, 10, 20, 20}, 0, White);
              })),
              0);
}

TEST_F(CanvasTest, GradientsRunTheWayTheySay) {
    const Image linear = paint([](Canvas& c) { c.fillBox(Square, 10, Paint::linear(Red, Blue)); });
    EXPECT_THAT(linear.at(70, 20), IsNear(Red));
    EXPECT_THAT(linear.at(25, 70), IsNear(Color4(127, 0, 128)));
    EXPECT_THAT(linear.at(70, 119), IsNear(Blue));

    const Image radial = paint([](Canvas& c) { c.fillBox(Square, 10, Paint::radial(Red, Blue)); });
    EXPECT_THAT(radial.at(70, 70), IsNear(Red));
    // About 25 from the middle, half of the radius of 50. The next point is 57 away, past the end
    // of the gradient, and keeps the last colour.
    EXPECT_THAT(radial.at(87, 87), IsNear(Color4(128, 0, 127)));
    EXPECT_THAT(radial.at(110, 110), IsNear(Blue));
}

TEST_F(CanvasTest, NodesMoveFadeClipAndOrderTheirChildren) {
    Node* parent = create<Node>();
    parent->setPosition({100, 100});
    parent->setContentSize({40, 40});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setScale({2, 2});
    parent->setClipping(true);
    // Red is added first but has the higher z order. Were children drawn in the order they are
    // added, the opaque blue would hide it.
    for (const auto& [color, zOrder] : {std::pair(Red, 1), std::pair(Blue, 0)}) {
        auto* child = create<DrawNode>();
        child->drawSolidRect({-50, -50}, {90, 90}, color);
        child->setAlpha(zOrder == 1 ? 0.5f : 1);
        parent->addChild(child, zOrder);
    }
    engine.show()->addChild(parent);

    const Image image = engine.capture();
    EXPECT_THAT(image.at(60, 60), IsNear(Color4(128, 0, 127)));
    // Anchored in its middle and scaled by 2, the parent covers 60 to 140 both ways. Clipping cuts
    // the larger children to those 80 by 80 pixels, and red shows at half strength.
    EXPECT_NEAR(ink(image), 80 * 80 / 2.0, 30);
}

TEST_F(CanvasTest, AnImageSurvivesTheTripThroughAFileAndCanBeFlippedAndTinted) {
    Image stripes{8, 8, std::vector(64, White)};
    // The first 32 pixels are the upper four rows: blue above, white below.
    std::fill_n(stripes.pixels.begin(), 32, Blue);
    ASSERT_TRUE(stripes.savePng(engine.path("cover.png")));
    const auto texture = Texture::load(engine.path("cover.png"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(Texture::load(engine.path("cover.png")), texture);

    const Image plain = paint([&](Canvas& c) { c.drawImage(*texture, Square, {.corners = 30}); });
    EXPECT_THAT(plain.at(70, 25), IsNear(Blue));
    EXPECT_THAT(plain.at(22, 22), IsNear(Black));
    const Image flipped = paint([&](Canvas& c) { c.drawImage(*texture, Square, {.tint = Red, .flipY = true}); });
    // Tinting multiplies, so blue would turn black here. Red shows that the white half has come to
    // the top and was tinted.
    EXPECT_THAT(flipped.at(70, 25), IsNear(Red));

    const std::string png = FileUtils::shared()->readFile(engine.path("cover.png")).value();
    for (const std::string& bad : {std::string(), png.substr(0, png.size() / 2), std::string("<svg></svg>")})
        EXPECT_FALSE(Image::decode(bad));
    EXPECT_FALSE(Texture::load(engine.path("absent.png")));
}

TEST_F(CanvasTest, TextIsAsWideAsMeasuredAndAsSharpScaledAsUnscaled) {
    EXPECT_EQ(Font::get("fonts/NotShipped.ttf"), Font::get());
    const TextStyle style{.font = Font::get("fonts/OpenSans-Bold.ttf"), .size = 40, .letterSpacing = 4};
    const Image direct = paint([&](Canvas& c) { c.drawText("HÉЖH", {10, 100}, style); });
    // Size, spacing and position are all a quarter of the direct ones, so scaling by 4 must give
    // the very same pixels.
    const Image scaled = paint([&](Canvas& c) {
        c.transform(Transform::scaling(4, 4));
        c.drawText("HÉЖH", {2.5f, 25}, {.font = style.font, .size = 10, .letterSpacing = 1});
    });
    EXPECT_TRUE(direct.pixels == scaled.pixels);

    int rightmost = direct.width - 1;
    while (rightmost > 0 && direct.at(rightmost, 90).r < 128)
        --rightmost;
    // The measured width runs on past the last H's stem by this much, while the scan stops at the
    // stem itself.
    constexpr float SideBearing = 4;
    EXPECT_NEAR(rightmost + SideBearing, 10 + style.font->measure("HÉЖH", 40, 4), 2);
}

TEST_F(CanvasTest, ACharacterThatTheShippedFontsLackIsDrawnFromAnInstalledFont) {
    const auto drawn = [this](const char* text) {
        return paint([text](Canvas& c) { c.drawText(text, {20, 130}, {.size = 80}); });
    };
    // A private use character, which stands for the box drawn when no font has a glyph. The images
    // below must differ from it.
    const Image box = drawn("\U0010FFFD");
    // A drum, a star and a Thai letter.
    for (const char* lacking : {"\U0001F941", "\u2605", "\u0E01"}) {
        ASSERT_FALSE(Font::get()->hasGlyph(utf8::decodeLossy(lacking).front())) << lacking;
        const Image image = drawn(lacking);
        EXPECT_GT(ink(image), 300) << lacking;
        EXPECT_FALSE(image.pixels == box.pixels) << lacking;
    }
}

TEST_F(CanvasTest, TextStillShowsAfterTheAtlasHasOverflowed) {
    const auto label = [](Canvas& c) { c.drawText("Beat", {10, 50}, {}); };
    const Image before = paint(label);
    // Thirty sizes of sixteen letters each, all large, to push the label's small glyphs out of the
    // atlas.
    for (float size = 100; size < 400; size += 10)
        EXPECT_GT(ink(paint([&](Canvas& c) { c.drawText("BCDEFGHKMNOPQRSW", {0, 190}, {.size = size}); })), 500);
    EXPECT_TRUE(paint(label).pixels == before.pixels);
}

TEST_F(CanvasTest, ShapesTextAndClipsShareOneDrawCall) {
    paint([](Canvas& c) {
        for (float y = 0; y < 200; y += 20) {
            // Ends the clip with each round. The bands do not overlap, so clips that piled up
            // would leave nothing to draw.
            const Canvas::Scope scope(c);
            c.clip({0, y, 100, 15});
            c.fillBox({0, y, 200, 20}, 8, Paint::radial(Red, Blue));
            c.drawText("Pad", {5, y + 15}, {});
        }
    });
    EXPECT_EQ(Director::shared()->getFrameStats().drawCalls, 1u);
}

} // namespace
