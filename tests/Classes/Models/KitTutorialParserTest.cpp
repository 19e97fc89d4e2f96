/*
 * Checks how a JSON list of steps becomes a timed tutorial for a given kit, and how pad indices
 * become note numbers. Pads are numbered from 1 in the JSON and from 0 in the result, while 100
 * and 101 stand for the two pages.
 */
#include "Models/KitTutorialParser.h"

#include "Misc/VLJson.h"
#include "Models/KitTutorial.h"
#include "Models/VLPadsKit.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Color = VLPad::Color;

std::shared_ptr<pads::KitTutorial> parse(const std::string& text) {
    const auto kit = engine::makeRef<VLPadsKit>();
    // Only these slots hold a pad, so JSON pads 1, 5 and 24 exist and the others in the grid are
    // missing from the kit.
    for (const auto& [index, color] : {std::pair{0, Color::Purple}, {4, Color::Pink}, {23, Color::Blue}}) {
        kit->pads[index] = engine::makeRef<VLPad>();
        kit->pads[index]->setColor(color);
    }
    auto json = VLJson::document();
    EXPECT_TRUE(VLJson::parse(text, json));
    return pads::KitTutorialParser().parse(json, kit);
}

TEST(KitTutorialParser, ReadsPagesAndPadsWithTheColoursOfTheKit) {
    // Pad 1 asks for orange but comes out purple, the colour of the kit's pad. A page step sets
    // the page of the steps after it, and a missing state reads as 0.
    const auto tutorial = parse(R"([{"pad":100,"color":"page","time":0.0,"state":1},
                                    {"pad":1,"color":"orange","time":0.25},
                                    {"pad":101,"color":"page","time":1.5,"state":1},
                                    {"pad":24,"time":2}])");

    std::vector<std::tuple<int, int, Color, double, int>> read;
    for (const auto& step : tutorial->timedTutorial)
        read.emplace_back(step->getPadIndex(), step->getPage(), step->getColor(), step->getTime(), step->getState());
    EXPECT_THAT(read, ElementsAre(std::tuple(100, VLPage::A, Color::Green, 0.0, 1),
                                  std::tuple(0, VLPage::A, Color::Purple, 0.25, 0),
                                  std::tuple(101, VLPage::B, Color::Green, 1.5, 1),
                                  std::tuple(23, VLPage::B, Color::Blue, 2.0, 0)));
}

TEST(KitTutorialParser, SkipsStepsOutsideTheGridOrTheKit) {
    // The most negative integer is here because subtracting 1 from it would overflow. Pad 2 is
    // inside the grid but absent from the kit, and 7 is not an object, so only pad 5 is left, at
    // index 4.
    const auto tutorial =
        parse(R"([{"pad":0}, {"pad":-2147483648}, {"pad":25}, {"pad":102}, {"pad":2}, 7, {"pad":5}])");

    ASSERT_EQ(tutorial->timedTutorial.size(), 1u);
    EXPECT_EQ(tutorial->timedTutorial[0]->getPadIndex(), 4);
    EXPECT_FALSE(parse(R"({"pad":1})")->hasTutorial());
}

TEST(KitTutorialParser, NumbersPageAAsAScaleAndPageBInSemitones) {
    const pads::KitTutorialParser parser;
    // Index 11 is seven scale steps and four more, 12 + 7 = 19. From index 12 each pad adds one:
    // 23 + 11 = 34. Indices outside the grid come back unchanged.
    for (const auto& [index, note] : {std::pair{0, 0}, {3, 5}, {11, 19}, {12, 23}, {23, 34}, {100, 100}, {-1, -1}})
        EXPECT_EQ(parser.getSequenceValue(index, false), note) << index;
}

} // namespace
