/*
 * Shows a small two-item package in the test engine and checks what parameter bindings, child
 * lookup and the static helpers make of it. Main places card, and card holds the button ok with
 * its title and the text count, so a dotted path such as card.ok.title names a nested child.
 * Bindings are handed to package.show together with the scene they apply to. Callbacks append to
 * the fixture's log, and its order is what the tests compare.
 */
#include "Fairy/VLFairyComponent.h"

#include "Fairy/VLTransform.h"
#include "Misc/VLLocalization.h"
#include "Scene/VLBaseScene.h"
#include "support/Engine.h"
#include "support/Java.h"
#include "support/ScratchPackage.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace {

using test::Ui;
using testing::ElementsAre;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

class FairyComponent : public testing::Test {
protected:
    test::Engine engine;
    test::ScratchPackage package{{
        {"Main", R"(<component><use name="card" item="card" x="100" y="200"/></component>)"},
        {"card", R"(<component w="600" h="400">
                      <button name="ok" x="10" y="20" size="200"><text name="title"/></button>
                      <text name="count" y="300"/>
                    </component>)"},
    }};
    std::vector<std::string> log;
};

TEST_F(FairyComponent, AppliesItsParamsWhenConstructedAndEntered) {
    test::Java java(engine.path());
    VLLocalization::shared()->initialize();
    VLFairyComponentParams params;
    params.clickBindings = {{"ok", [&](auto&) { log.push_back("first"); }},
                            {"ok", [&](auto&) { log.push_back("second"); }}};
    // The first entry names a child that card lacks and must not stop the ones after it. The last
    // has no entry in the language files: its key serves as the pattern, and the arguments turn it
    // into "3 of 10".
    params.translatableItems = {{"missing", "app.continue"},
                                {"ok.title", "app.continue", true, {}, "ignored "},
                                {"count", "{0} of {1}", false, {"3", "10"}}};
    params.onConstructed = [&](VLFairyComponent* card) { log.push_back(card->getChild("count")->getText()); };
    params.onEnter = [&](auto*) { log.push_back("entered"); };
    params.onBackPressed = [] { return true; };

    package.show({bindItem("ui://Scratch/card", params)});
    Ui::tap("card.ok");

    // "3 of 10" comes first because the texts are already set when onConstructed reads them. Both
    // bindings of ok run, in the order given.
    EXPECT_THAT(log, ElementsAre("3 of 10", "entered", "first", "second"));
    EXPECT_EQ(Ui::text("card.ok.title"), "CONTINUE");
    EXPECT_TRUE(Ui::get<VLFairyComponent>("card").onBackPressed());
}

TEST_F(FairyComponent, TellsAMissingChildFromOneOfAnotherType) {
    package.show({bindItem<VLFairyComponent>("ui://Scratch/card")});
    auto& card = Ui::get<VLFairyComponent>("card");

    // Without an onBackPressed callback the press counts as not handled.
    EXPECT_FALSE(card.onBackPressed());
    // With false as second argument an absent child and one of another type both give null. Left
    // out, as below, each throws its own message, which tells a wrong path from a wrong type.
    EXPECT_EQ(card.findChild<ui::Text>("nothing", false), nullptr);
    EXPECT_EQ(card.findChild<ui::Text>("ok", false), nullptr);
    EXPECT_THAT([&] { card.findChild<ui::Text>("ok.nothing"); },
                ThrowsMessage<std::runtime_error>(StrEq("No object exists on path 'ok.nothing'")));
    EXPECT_THAT(
        [&] { card.findChild<ui::Text>("ok"); },
        ThrowsMessage<std::runtime_error>(StrEq("Found required object on path 'ok' but it isn't of type 'ui::Text'")));
    EXPECT_THAT([] { VLFairyUtils::create("Scratch", "nothing"); },
                ThrowsMessage<std::runtime_error>(StartsWith("Unable to create specified object.")));
    EXPECT_THAT([] { VLFairyUtils::create<ui::List>("Scratch", "card"); },
                ThrowsMessage<std::runtime_error>(StrEq("Created objected does not matched requested type.")));
}

TEST_F(FairyComponent, HelpersNameAndLocateObjects) {
    VLBaseScene& scene = package.show();
    ui::Object& ok = Ui::get("card.ok");

    EXPECT_EQ(VLFairyUtils::getFullPath(&Ui::get("card.ok.title")), "card.ok.title");
    EXPECT_EQ(VLFairyUtils::getFullPath(&Ui::root()), "view");
    // ok lies at (10, 20) in card and card at (100, 200) in the root, which add up to (110, 220).
    EXPECT_EQ(VLFairyUtils::getScreenPosition(&ok), engine::Vec2(110, 220));
    EXPECT_EQ(VLFairyUtils::getScreenFactor(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(VLTransform::getPositionRelativeTo(&ok, scene.getView()), engine::Vec2(110, 220));

    VLFairyUtils::center(&ok);
    // Half of card's 600 by 400, so the centre is measured inside the parent and not on the
    // screen.
    EXPECT_EQ(VLFairyUtils::getCenter(&ok), engine::Vec2(300, 200));
}

TEST_F(FairyComponent, ASingleTimeListenerAndTheDownEffectUndoThemselves) {
    package.show();
    ui::Object& card = Ui::get("card");
    VLFairyUtils::addSingleTimeClickListener(
        &card, [&](auto&) { log.push_back("once"); }, 7);
    card.addClickListener([&](auto&) { log.push_back("always"); });
    VLFairyUtils::addDownEffect(&card, 0.5f);

    // Press and release make up the first click, which uses up the single-time listener; the tap
    // after it reaches only the lasting one.
    Ui::press(card);
    EXPECT_EQ(card.getScaleX(), 0.5f);
    Ui::release();
    Ui::tap(card);

    EXPECT_EQ(card.getScaleX(), 1);
    EXPECT_THAT(log, ElementsAre("once", "always", "always"));
}

} // namespace
