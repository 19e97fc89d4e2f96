/*
 * Tests menu features that Korvo's own view leaves out: the category page and the button for a kit
 * editor. A small package made for the test supplies the view, and a menu scene bound to it is
 * pushed on top of the pads. The tests then post bus events, tap buttons and press back to see
 * which scene and which page come up.
 */
#include "MenuFixture.h"

#include "Components/VLCategoryKitListComponent.h"
#include "Components/VLKitComponent.h"
#include "Managers/VLAppEvents.h"
#include "engine/Director.h"
#include "support/ScratchPackage.h"

using namespace test;

namespace {

/// A menu whose view has all that Korvo's leaves out.
class FullMenu : public VLMenuScene {
public:
    // Null until a test sets it, so the menu can be asked for an editor both when there is none
    // and when there is one.
    engine::RefPtr<engine::Scene> editor;

    VLCustomComponents getCustomComponents() override {
        VLCategoryKitListComponentParams kits;
        kits.listName = "list";
        return {bindItem<VLKitComponent>("ui://Scratch/card"),
                bindItem<VLCategoryKitListComponent>("ui://Scratch/kits", kits)};
    }

private:
    engine::Scene* createKitEditorScene() override { return editor; }
};

class CategoryBrowser : public Menu {
protected:
    // Takes the place of the base set-up. The menu is pushed over the pads, which is why leaving
    // it leads back to KRVPadsScene.
    void SetUp() override {
        app.goToPads();
        auto params = std::make_unique<VLMenuSceneParams>();
        // Assigns only the base part of the parameters, from the package. The fields that
        // VLMenuSceneParams adds keep their defaults until they are set.
        static_cast<VLBaseSceneParams&>(*params) = *package.sceneParams();
        params->kitEditorButtonPath = "btnEditor";
        menu = VLBaseScene::create<FullMenu>(std::move(params));
        engine::Director::shared()->pushScene(menu);
        app.step();
    }

    ScratchPackage package{{
        {"Main", R"(<component>
                      <controller name="categoryController" pages="feed category"/>
                      <button name="btnQuit" size="200"/> <button name="btnEditor" x="200" size="200"/>
                      <use name="componentCategory" item="kits" y="200" h="900" if="categoryController:category"/>
                    </component>)"},
        {"kits", R"(<component><list name="list" item="card"/></component>)"},
        {"card", R"(<component h="200"/>)"},
    }};
    FullMenu* menu = nullptr;
};

TEST_F(CategoryBrowser, ACategoryOpensUntilTheBackKeyWhichAlsoDropsTheSeasonsSkin) {
    // An event without a category must be ignored and leave the page closed.
    VLEventBus::shared()->post(velmolib::Event::CategorySelected{nullptr});
    EXPECT_FALSE(Ui::isShowing("componentCategory"));

    KRVPadsAppManager::shared()->setLoadLOSkinWithLOKit(true);
    VLEventBus::shared()->post(velmolib::Event::CategorySelected{catalogue().getCategory("easy")});
    EXPECT_TRUE(Ui::isShowing("componentCategory"));
    EXPECT_EQ(Ui::get<ui::List>("componentCategory.list").getItemCount(), 3);

    // The first press closes only the category and drops the skin flag. It takes a second one to
    // leave the menu.
    pressBack();
    ASSERT_TRUE(isOn<FullMenu>());
    EXPECT_FALSE(Ui::isShowing("componentCategory"));
    EXPECT_FALSE(KRVPadsAppManager::shared()->shouldLoadLOSkin());
    pressBack();
    EXPECT_TRUE(isOn<KRVPadsScene>());
}

TEST_F(CategoryBrowser, ItsButtonsStayAliveWhenThereIsNoEditorToOpen) {
    // With no editor to open, this tap must do nothing and leave the button working for the next
    // one.
    tap("btnEditor");
    menu->editor = engine::create<VLBaseScene>();
    tap("btnEditor");
    EXPECT_EQ(VLBaseScene::running(), menu->editor);

    pressBack();
    tap("btnQuit");
    EXPECT_TRUE(isOn<KRVPadsScene>());
}

} // namespace
