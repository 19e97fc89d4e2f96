/*
 * Builds two lesson widgets from small component files written at run time and reads their state
 * back through the child components. Each test describes only the children its widget looks up, so
 * the names and controllers in that text are what the widget depends on.
 */
#include "Components/Lessons/KRVComponentInfoSchool.h"
#include "Components/Lessons/KRVPadsIndicator.h"
#include "Fairy/VLCustomComponent.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Models/Lessons/VLLesson.h"
#include "support/Engine.h"
#include "ui/Ui.h"

#include <gmock/gmock.h>

namespace {

template <typename Widget>
Widget* build(test::Engine& engine, const std::string& children) {
    // The file has to be in place before the package is added, and the class is bound before
    // create() so that the item comes out as a Widget.
    VLDirectory::create(engine.path("Widgets"));
    VLFile::writeString("<component>" + children + "</component>", engine.path("Widgets/item.xml"));
    ui::Package::add(engine.path("Widgets"));
    bindItem<Widget>("ui://Widgets/item").install();
    return VLFairyUtils::create<Widget>("Widgets", "item");
}

} // namespace

TEST(KRVPadsIndicator, MarksThePadsThatALessonUsesOnOnePage) {
    test::Engine engine;
    std::string pads;
    for (int pad = 1; pad <= VLPage::PadCount; ++pad)
        pads += "<component name='pad" + std::to_string(pad) + "'><controller name='type' pages='a b'/></component>";
    auto* indicator = build<KRVPadsIndicator>(engine, pads);

    const auto markedOn = [&](VLPage page) {
        indicator->setLesson({{{VLPage::A}, {1}, {6}, {14}}}, page);
        std::vector<std::string> marked;
        for (const auto& pad : indicator->getChildren()) {
            if (pad->as<ui::Component>()->getController("type")->getSelectedIndex() == 1)
                marked.push_back(pad->getName());
        }
        return marked;
    };
    // The lesson's 14 is pad2 of page B. Asking for B before A also shows that a new call clears
    // the old marks, since pad2 must be gone from the second list.
    EXPECT_THAT(markedOn(VLPage::B), testing::ElementsAre("pad2"));
    EXPECT_THAT(markedOn(VLPage::A), testing::ElementsAre("pad1", "pad6"));
}

TEST(KRVComponentInfoSchool, FindsItsTextsAtAnyDepth) {
    test::Engine engine;
    auto* counter = build<KRVComponentInfoSchool>(
        engine, "<text name='title'/><component name='in'><text name='n32'/></component>");
    counter->setValue(7);
    counter->setMax(30);
    EXPECT_EQ(counter->getText(), "7");
    EXPECT_EQ(counter->findChild("in.n32")->getText(), "30");
}
