/*
 * Feeds touches and typed text to a pinchable surface and a text input, and scrolls a list run by
 * VLListHelper. The surface's callbacks append to drags and pinches, so a test compares the whole
 * sequence of reports, including the ones that must not come. The fixture builds all three widgets
 * in one scene.
 */
#include "UI/VLListHelper.h"
#include "UI/VLPinchableComponent.h"
#include "UI/VLTextInput.h"
#include "support/Engine.h"
#include "support/ScratchPackage.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using test::Ui;
using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the scene is built, so that the input element is made as a
        // VLTextInput.
        ui::ObjectFactory::setTextInputExtension(&VLTextInput::create);
        package.show({bindItem<VLPinchableComponent>("ui://Scratch/surface")});
        surface = &Ui::get<VLPinchableComponent>("surface");
        surface->setDragCallback([this](float distance) { drags.push_back(distance); });
        surface->setPinchCallback([this](float change) { pinches.push_back(change); });
    }

    test::Engine engine;
    test::ScratchPackage package{{
        {"Main", R"(<component>
                      <use name="surface" item="surface"/>
                      <input name="input" y="500" h="200" lines="0"/>
                      <list name="list" item="row" y="1000" h="500"/>
                    </component>)"},
        {"surface", R"(<component h="400"/>)"},
        {"row", R"(<button h="100"><text name="title"/></button>)"},
    }};
    VLPinchableComponent* surface = nullptr;
    std::vector<float> drags;
    std::vector<float> pinches;
};

TEST_F(Widgets, ADragReportsEachStepsDistance) {
    Ui::press({100, 100});
    for (const engine::Vec2 point : {engine::Vec2(140, 100), {140, 150}, {130, 150}})
        Ui::moveTo(point);
    // Only the horizontal part counts: 100 to 140 gives 40, the purely vertical move reports
    // nothing, and 140 to 130 gives -10.
    EXPECT_THAT(drags, ElementsAre(40, -10));
}

TEST_F(Widgets, APinchZoomsAndNeverTurnsIntoADrag) {
    Ui::press({100, 100}, 0);
    Ui::press({300, 100}, 1);
    Ui::moveTo({310, 100}, 1);
    Ui::moveTo({314, 100}, 1);
    Ui::release(1);
    Ui::moveTo({50, 100}, 0);
    // The second move widens the gap from 210 to 214 and shifts the point between the fingers from
    // 205 to 207, which agrees with 40 (ten times 4) and 2. The finger left over then travels 50
    // without a report.
    EXPECT_THAT(pinches, ElementsAre(40));
    EXPECT_THAT(drags, ElementsAre(2));

    surface->setZoomSensibility(0.5f);
    EXPECT_EQ(surface->getZoomSensibility(), 1);
}

TEST_F(Widgets, AFingerLiftedWhileGesturesAreOffIsForgotten) {
    Ui::press({100, 100}, 3);
    surface->setGesturesEnabled(false);
    Ui::moveTo({200, 100}, 3);
    Ui::release(3);
    EXPECT_THAT(drags, IsEmpty());

    surface->setGesturesEnabled(true);
    // If finger 3 still counted as down, this touch would be the second one and make a pinch
    // instead of a drag.
    Ui::press({100, 100});
    Ui::moveTo({120, 100});
    EXPECT_THAT(drags, ElementsAre(20));
}

TEST_F(Widgets, ReturnEndsTheEditOnlyWhileItIsHandled) {
    auto& input = Ui::get<VLTextInput>("input");
    std::vector<std::string> log;
    input.getOnChangedListeners().add([&](const std::string& text) { log.push_back(text); });
    input.getOnReturnClickedListeners().add([&] { log.push_back("return"); });
    Ui::tap(input);
    Ui::type("\n");
    EXPECT_THAT(log, ElementsAre("\n"));

    log.clear();
    input.setText("abc");
    input.activeKeyboardReturn();
    Ui::type("\n");
    // The return is reported first and the text after it, as the edit ends. The text has gained no
    // line break, and setText itself logged nothing.
    EXPECT_THAT(log, ElementsAre("return", "abc"));
    EXPECT_FALSE(input.isEditing());
}

TEST_F(Widgets, AListHelperSetsEachTileUpOnceAndForgetsItsOldIndex) {
    std::vector<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::vector<ui::Button*> setUp;
    VLListHelper<ui::Button> helper(&Ui::get<ui::List>("list"));
    helper.onInit = [&](ui::Button* tile) { setUp.push_back(tile); };
    const auto renderer = helper.withDataRenderer(numbers);
    renderer->itemRenderer = [](ui::Button* tile, int* number, int) { tile->setTitle(std::to_string(*number)); };
    renderer->emptyRenderer = [](ui::Button* tile, int) { tile->setTitle("none"); };
    // One more item than there are numbers, so index 1000 falls to the emptyRenderer.
    helper.setNumItems(numbers.size() + 1);
    EXPECT_EQ(helper.getComponentAtIndex(0)->getTitle(), "1");

    for (int index = 0; index <= 1000; index += 50)
        helper.getList()->scrollToItem(index);
    EXPECT_EQ(helper.getComponentAtIndex(0), nullptr);
    EXPECT_EQ(helper.getComponentAtIndex(UINT_MAX), nullptr);
    EXPECT_EQ(helper.getComponentAtIndex(999)->getTitle(), "1000");
    EXPECT_EQ(helper.getComponentAtIndex(1000)->getTitle(), "none");
    // Five rows of 100 fit into the list's 500, so 1001 items are shown by a few reused tiles. The
    // set drops duplicates, so equal sizes mean that no tile was set up twice.
    EXPECT_LT(setUp.size(), 12u);
    EXPECT_EQ(std::set(setUp.begin(), setUp.end()).size(), setUp.size());
}

} // namespace
