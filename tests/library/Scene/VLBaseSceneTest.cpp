/*
 * Pushes, covers and closes scenes on a real director and checks what a base scene does for its
 * subclasses: building the view, handling back, keeping room for the banner, counting package use
 * and announcing events. Scene changes are applied in an engine step, so the tests step after each
 * push or back press, or deliberately press again before the step. The fixture's package supplies
 * a small view with a safe area, a banner area and a button.
 */
#include "Scene/VLBaseScene.h"

#include "Ads/VLAds.h"
#include "Misc/VLEventBus.h"
#include "Scene/VLBaseSceneEvents.h"
#include "engine/Director.h"
#include "support/Engine.h"
#include "support/Java.h"
#include "support/ScratchPackage.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

/// Outside the anonymous namespace, which would be part of its name.
class BannerlessScene : public VLBaseScene {
public:
    bool requiresBanner() override { return false; }
    // The additional package makes it visible that a scene's own dependencies are given back along
    // with it.
    std::vector<std::string> getDependenciesPackagesNames() const override { return {"Resources"}; }
};

namespace {

using test::Ui;
using testing::ElementsAre;

class BaseScene : public testing::Test {
protected:
    // Creates a scene and steps once, so that it is the running one on return. The director keeps
    // the scene, so the reference is good only as long as the scene is on the stack.
    template <typename Scene = VLBaseScene>
    Scene& push() {
        auto* scene = VLBaseScene::create<Scene>(package.sceneParams());
        director->pushScene(scene);
        engine.step();
        return *scene;
    }

    std::function<void()> logs(const char* entry) {
        return [this, entry] { log.push_back(entry); };
    }

    test::Engine engine;
    engine::Director* director = engine::Director::shared();
    // The banner area starts hidden and 77 high and the safe area only 10 wide, so the tests can
    // tell what the scene has changed from what the view brought along.
    test::ScratchPackage package{{{"Main", R"(<component>
        <group name="safeArea" size="10"/>
        <rect name="adsBannerArea" bottom="0" h="77" visible="false"/>
        <button name="ok" size="200"><text name="title"/></button>
    </component>)"}}};
    std::vector<std::string> log;
};

TEST_F(BaseScene, BuildsItsViewAreasAndTexts) {
    auto params = package.sceneParams();
    // The first item names no element and must be passed over. The second fills {0} with "24" and
    // puts "- " in front.
    params->translatableItems = {{"missing", "a"}, {"ok.title", "{0} pads", false, {"24"}, "- "}};
    auto* scene = VLBaseScene::create<VLBaseScene>(std::move(params));
    engine.show(scene);

    EXPECT_EQ(scene->getView()->getSize(), engine::Size(1080, 1920));
    EXPECT_EQ(scene->getSafeArea()->getSize(), engine::Size(1080, 1920));
    // The view has no such element, and the getter says so with null.
    EXPECT_EQ(scene->getContainerArea(), nullptr);
    EXPECT_TRUE(scene->getBannerArea()->isVisible());
    EXPECT_EQ(Ui::text("ok.title"), "- 24 pads");
}

TEST_F(BaseScene, AViewThatCannotBeMadeLeavesAnEmptyOne) {
    auto params = package.sceneParams();
    params->viewName = "Nothing";
    // One scene asks for an unknown view and the other gets no parameters at all. Both must still
    // have a view, just without children.
    for (auto* scene : {VLBaseScene::create<VLBaseScene>(std::move(params)), engine::create<VLBaseScene>()}) {
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getView()->getChildCount(), 0);
    }
}

TEST_F(BaseScene, ClosesOnceAndGivesItsPackagesBack) {
    VLBaseScene& bottom = push();
    push();
    push<BannerlessScene>();
    ASSERT_EQ(ui::Package::getUseCount("Scratch"), 3);
    ASSERT_EQ(ui::Package::getUseCount("Resources"), 1);

    engine.pressBack();
    // Pressed again before the first close has been applied; it must not close a second scene.
    engine.pressBack();
    engine.step(2);
    EXPECT_EQ(director->getSceneCount(), 2u);
    EXPECT_EQ(ui::Package::getUseCount("Scratch"), 2);
    EXPECT_EQ(ui::Package::getUseCount("Resources"), 0);

    // The exit of the running scene pushes another one, once. The first press below closes the old
    // scene and the second closes the new one, which leaves the bottom.
    VLBaseScene::running()->runOnceUntilExit([this] { push(); });
    for (int level = 0; level < 2; ++level) {
        engine.pressBack();
        engine.step();
    }
    EXPECT_EQ(VLBaseScene::running(), &bottom);
}

TEST_F(BaseScene, BackOnASceneThatIsOnItsWayOutSparesTheOneBelow) {
    VLBaseScene& bottom = push();
    push();

    director->popScene();
    // The pop is still waiting for the next step, so the top scene is the one already leaving.
    // Popping again would take the bottom scene and end the director.
    engine.pressBack();
    engine.step();

    EXPECT_FALSE(director->hasEnded());
    EXPECT_EQ(director->getTopScene(), &bottom);
}

TEST_F(BaseScene, BackActionsRunNewestFirstAndMayChangeTheStack) {
    push();
    VLBaseScene& scene = push();
    scene.pushBackAction(logs("replaced"));
    // Registering drops what was pushed before, so "replaced" must not appear in the log. Pushing
    // adds on top.
    scene.registerBackAction(logs("bottom"));
    scene.pushBackAction([&] {
        // Adds to the stack while one of its actions is running; the new one is next in line,
        // ahead of "bottom".
        scene.pushBackAction(logs("pushed meanwhile"));
        log.push_back("top");
    });

    for (int press = 0; press < 3; ++press)
        engine.pressBack();
    EXPECT_THAT(log, ElementsAre("top", "pushed meanwhile", "bottom"));
    EXPECT_EQ(director->getSceneCount(), 2u);

    scene.pushBackAction([&] {
        director->popScene();
        // Ends the scene while its own action is still running. The line after it must still work,
        // so the action may not be destroyed with the scene.
        director->applySceneChange();
        log.push_back("ended the scene");
    });
    engine.pressBack();
    EXPECT_EQ(log.back(), "ended the scene");
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(BaseScene, KeepsRoomForTheBannerOnlyWhereItIsRequired) {
    test::Java java(engine.path());
    java.answer("AdsManager.getBannerHeightPercent", "0.1");
    java.answer("AdsManager.getScreenHeightInPixels", "960");
    VLAds::shared()->initialize(true);
    // Taken from VLAds and converted to units, so the expected value does not depend on the
    // screen's scale.
    const float height = ui::Screen::toUnits(VLAds::shared()->getBannerHeight());
    ASSERT_GT(height, 0);

    VLBaseScene& with = push();
    EXPECT_TRUE(VLAds::shared()->isBannerWanted());
    VLBaseScene& without = push<BannerlessScene>();
    EXPECT_FALSE(VLAds::shared()->isBannerWanted());

    // The event reaches the covered scene too: it keeps its banner height while the one on top has
    // none.
    VLAds::shared()->dispatchBannerVisibilityChangeEvent();
    EXPECT_EQ(without.getBannerArea()->getHeight(), 0);
    EXPECT_EQ(with.getBannerArea()->getHeight(), height);
}

TEST_F(BaseScene, AnnouncesItselfAndItsTouches) {
    VLEventTokens tokens;
    tokens.listen<VLBaseSceneChangeSceneEvent>([&](const auto& event) { log.push_back(event.sceneName); });
    tokens.listen<VLBaseSceneButtonClickTestEvent>([&](const auto& event) {
        // The button is 200 wide and high, so a tap in its middle is at 100, 100.
        EXPECT_EQ(event.position, engine::Vec2(100, 100));
        log.push_back(event.target->getName() + std::to_string(event.eventType));
    });

    push<BannerlessScene>();
    Ui::tap("ok");

    // The scene comes first, under its plain class name, followed by two touch events for the
    // single tap.
    EXPECT_THAT(log, ElementsAre("BannerlessScene", "ok10", "ok12"));
}

} // namespace
