/*
 * Runs the blocks of the menu (app carousel, community feed, search, categories, recordings,
 * social links, signature button) one at a time. Each test passes the block's child markup and
 * parameters to show, which builds a fresh package around them and returns the live component.
 * From there a test acts through taps, typing and scripted service replies, and reads the outcome
 * from the UI tree, the request record, the file system or the last URL opened.
 */
#include "Application/VLSettings.h"
#include "Components/Menu/KRVSignatureButton.h"
#include "Components/Menu/KRVSocialComponent.h"
#include "Components/Menu/VLAppsComponent.h"
#include "Components/Menu/VLFeedListComponent.h"
#include "Components/Menu/VLMenuCategoriesComponent.h"
#include "Components/Menu/VLRecordingListComponent.h"
#include "Components/Menu/VLSearchListComponent.h"
#include "Components/Menu/VLSoundFileComponent.h"
#include "Components/VLCategoryComponent.h"
#include "Components/VLKitComponent.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLFile.h"
#include "engine/Application.h"
#include "support/App.h"
#include "support/ScratchPackage.h"
#include "ui/Ui.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using test::Ui;
using testing::ElementsAre;

// The path that scripted replies and recorded requests are looked up by, for the feed as well as
// the search.
constexpr auto Community = "/api/UserKits/community";
// The service gives this same reply whatever skip value is asked for, so a list that pages through
// it keeps growing by two until the reply is changed.
constexpr auto TwoKits = R"({"result": [{"key": "a", "name": "A"}, {"key": "b", "name": "B"}]})";
constexpr auto NoKits = R"({"result": []})";

class MenuBlocks : public testing::Test {
protected:
    void SetUp() override {
        // Keeps the URL instead of leaving the app, and reports success for anything but an empty
        // one.
        engine::Application::setUrlOpener([this](const std::string& url) { return !(opened = url).empty(); });
        kitList.listName = "list";
    }

    /// Shows a `T` named "block" with these children.
    template <typename T, typename Params>
    T& show(const std::string& children, const Params& params, VLCustomComponents bindings = {}) {
        package.emplace(std::map<std::string, std::string>{
            {"Main", R"(<component><use name="block" item="block"/></component>)"},
            {"block", "<component>" + children + "</component>"},
            {"page", R"(<component w="360"><list name="list" item="card"/></component>)"},
            {"banner", R"(<component h="300"><text name="title"/></component>)"},
            {"card", R"(<component h="200">
                          <controller name="downloadsController" pages="no yes"/> <controller name="app" pages="a b c"/>
                          <text name="title"/> <component name="play" size="100"/>
                          <component name="moreButtons" x="200" size="100"><button name="btnTrash"/></component>
                        </component>)"}});
        // The block's own binding joins those of its rows, so a test passes in just the classes of
        // the nested items.
        bindings.push_back(bindItem<T>("ui://Scratch/block", params));
        package->show(bindings);
        ui::Package::add("fairy/GlobalComponents");
        return Ui::get<T>("block");
    }

    static VLCustomComponent kitCard() { return bindItem<VLKitComponent>("ui://Scratch/card", VLKitComponentParams{}); }

    test::App app;
    // Optional because the markup differs from test to test: the package can't be built before
    // show knows the children.
    std::optional<test::ScratchPackage> package;
    VLKitListComponentParams kitList;
    std::string opened;
};

TEST_F(MenuBlocks, TheCarouselEnlargesItsMiddleAppAndOpensItsLinks) {
    VLAppsComponentParams params;
    params.listName = "list";
    params.appLinks = {VLExternalLink::Item(0), VLExternalLink::Item(1), VLExternalLink::Item(2)};
    params.rowControllerName = "app";
    // Row entries pair a controller page with an optional text: page "b" also sets the field
    // "title" to the translation of app.general.more, which is the "More" checked below.
    params.rowEntries = {{"a", {}}, {"b", {"title", "app.general.more"}}, {"c", {}}};
    params.rateButtonPath = "rate";
    show<VLAppsComponent>(R"(<list name="list" layout="row" item="card" cx="50%" h="900"/>
                             <component name="socialMedia" y="1000" h="100"><button name="n60"/></component>
                             <button name="rate" y="1200" h="100"/>)",
                          params);

    auto& middle = Ui::get<ui::Component>("block.list.1");
    EXPECT_EQ(middle.getText(), "More");
    EXPECT_EQ(middle.getController("app")->getSelectedPage(), "b");
    EXPECT_NEAR(middle.getScaleX(), 1.24, 0.001);
    EXPECT_EQ(Ui::get("block.list.0").getScaleX(), 1);
    // The scale follows the scroll position and isn't fixed to a row at setup: row 0 had scale 1
    // and takes over 1.24 once the scroll has put it in the middle.
    Ui::get<ui::List>("block.list").scrollToItem(2);
    EXPECT_NEAR(Ui::get("block.list.0").getScaleX(), 1.24, 0.001);
    Ui::tap("block.list.0");
    EXPECT_EQ(opened, VLSettings::get("link_android_0"));

    Ui::tap("block.socialMedia.n60");
    EXPECT_EQ(opened, VLSettings::get("link_youtube"));
    Ui::tap("block.rate");
    EXPECT_TRUE(Ui::isShowing("modal.btnRate"));
    // Opened by the user's own tap, the rating dialog comes without the toggle that stops it from
    // asking again.
    EXPECT_FALSE(Ui::isShowing("modal.toggleDontAsk"));
}

TEST_F(MenuBlocks, TheFeedAsksForPagesUntilOneIsEmpty) {
    app.service->answer(Community, service::Ok, TwoKits);
    auto& feed = show<VLFeedListComponent>(R"(<list name="list" item="card" h="500"/>)", kitList, {kitCard()});
    // Four items take two replies of two kits each. The second request must then skip the 2 kits
    // already held.
    ASSERT_TRUE(app.stepUntil([&] { return feed.getItems().size() >= 4; }));
    EXPECT_EQ(app.service->requests(Community).at(1).parameter("skip"), "2");
    EXPECT_EQ(Ui::get<ui::Component>("block.list.0").getController("downloadsController")->getSelectedPage(), "yes");

    app.service->answer(Community, service::Ok, NoKits);
    // Counted after the switch to empty replies, as the baseline for both waits below.
    const std::size_t asked = app.service->requests(Community).size();
    feed.getList()->scrollToItem(static_cast<int>(feed.getItems().size()) - 1);
    feed.refreshList();
    EXPECT_TRUE(app.stepUntil([&] { return app.service->requests(Community).size() > asked; }));
    // This wait is meant to time out. A few more requests are tolerated, but a feed that went on
    // asking after an empty page would soon pass the baseline by more than five.
    EXPECT_FALSE(app.stepUntil([&] { return app.service->requests(Community).size() > asked + 5; }, 0.5f));
}

TEST_F(MenuBlocks, TheSearchFillsItsThreePagesAndDropsTheReplyToAnEarlierText) {
    VLSearchListComponentParams params;
    params.textInputName = "input";
    params.listName = "pages";
    app.service->answer(Community, service::Ok, TwoKits);
    auto& search = show<VLSearchListComponent>(
        R"(<input name="input" h="100"/> <list name="pages" layout="row" item="page" y="100" h="500"/>)", params,
        {kitCard(), bindItem<VLKitListComponent>("ui://Scratch/page", kitList)});
    const auto found = [](int page) {
        return Ui::get<VLKitListComponent>("block.pages." + std::to_string(page)).getItems().size();
    };
    // Pages 0 and 2 are filled as soon as the block is shown, while page 1 has to wait for the
    // service, hence the stepping.
    EXPECT_GT(found(0), 1u);
    EXPECT_EQ(found(2), 1u);
    ASSERT_TRUE(app.stepUntil([&] { return found(1) >= 4; }));

    // The reply to "lo" is ready, but not delivered, when the text changes again.
    search.showKeyboard();
    Ui::type("lo");
    const auto wasAsked = [&](const std::string& query) {
        return !app.service->requests(std::string(Community) + "?skip=0&query=" + query).empty();
    };
    // Waits without stepping the app, because a step could deliver the reply to "lo" and the case
    // under test would be gone.
    while (!wasAsked("lo"))
        std::this_thread::yield();
    // Changed only now that "lo" has been asked: its reply holds two kits, while the request for
    // the longer text gets none.
    app.service->answer(Community, service::Ok, NoKits);
    Ui::type("w t");
    EXPECT_EQ(found(0), 1u);
    EXPECT_EQ(found(2), 0u);
    const std::size_t stale = found(1);
    // The first change seen on page 1 has to be the drop to zero. Had the late reply to "lo" been
    // accepted, kits would show up here instead.
    ASSERT_TRUE(app.stepUntil([&] { return found(1) != stale; }));
    EXPECT_EQ(found(1), 0u);
}

TEST_F(MenuBlocks, ACategorysTypePicksItsRow) {
    VLMenuCategoriesComponentParams params;
    params.listName = "list";
    params.layout100ItemUrl = "ui://Scratch/banner";
    VLCategoryComponentParams tile;
    tile.nameFieldName = "title";
    auto& menu = show<VLMenuCategoriesComponent>(R"(<list name="list" item="card"/>)", params,
                                                 {bindItem<VLCategoryComponent>("ui://Scratch/banner", tile)});
    const VLCategoryList categories{engine::makeRef<VLCategory>(), engine::makeRef<VLCategory>()};
    categories[0]->setType(VLCategory::Type::Url);
    categories[1]->setType(VLCategory::Type::Layout100);
    menu.updateCategories(categories);

    // The heights tell the templates apart: 200 is the list's default card, 300 would be the
    // banner. Only the Layout100 category gets the banner, and with it the bound
    // VLCategoryComponent.
    EXPECT_EQ(Ui::get("block.list.0").getHeight(), 200);
    EXPECT_EQ(Ui::get<VLCategoryComponent>("block.list.1").getCategory(), categories[1].get());
}

TEST_F(MenuBlocks, ARecordingRowKeepsItsAlertOnTheBackStackWhileItIsOpen) {
    const VLPadsPathResolver* paths = VLPadsAppManager::shared()->getPathResolver();
    const std::string audio = test::Clip::tone(440, 0.1).write(paths->getRecordingFilePath("Take", ".flac"));
    // The stored filePath is not where the audio was written, yet the deletion at the end must
    // reach the audio. Both files have to exist before show, since the list finds its recordings
    // by itself.
    VLFile::writeString(R"({"name": "Take", "filePath": "a.flac"})", paths->getRecordingJsonPath("Take"));

    std::vector<bool> listed;
    VLFairyComponent* alert = nullptr;
    VLSoundFileComponentParams row;
    row.playButtonName = "play";
    // Called with true when the alert opens and false when it closes. It is also how the test gets
    // hold of the alert.
    row.registerBackAction = [&](VLFairyComponent* component, bool on) {
        alert = component;
        listed.push_back(on);
    };
    VLDeviceSoundListComponentParams params;
    params.listName = "list";
    show<VLRecordingListComponent>(R"(<list name="list" item="card"/>)", params,
                                   {bindItem<VLSoundFileComponent>("ui://Scratch/card", row)});

    Ui::tap("block.list.0.moreButtons.btnTrash");
    // Back closes the alert as a refusal, so the file stays; the second round confirms with btn1
    // and the file goes.
    EXPECT_TRUE(alert->onBackPressed());
    EXPECT_TRUE(VLFile::exists(audio));
    Ui::tap("block.list.0.moreButtons.btnTrash");
    app.advance(0.3f);
    Ui::tap("btn1");
    EXPECT_FALSE(VLFile::exists(audio));
    // Two rounds of open and close, each balanced. A missing false would leave a closed alert on
    // the back stack.
    EXPECT_THAT(listed, ElementsAre(true, false, true, false));
}

TEST_F(MenuBlocks, TheSocialRowOpensTheLinkOfEachNamedButton) {
    KRVSocialComponentParams params;
    params.weiboButtonName = "weibo";
    params.controllerName = "region";
    // Page 1 is "china", and the button is tied to that page. The tap therefore works only if the
    // component has switched the controller from its first page, "world".
    params.pageIndex = 1;
    show<KRVSocialComponent>(
        R"(<controller name="region" pages="world china"/> <button name="weibo" if="region:china"/>)", params);
    Ui::tap("block.weibo");
    EXPECT_EQ(opened, VLSettings::get("link_weibo"));
}

TEST_F(MenuBlocks, TheSignatureButtonKeepsItsController) {
    KRVSignatureButtonParams params;
    params.controllerName = "look";
    auto& button = show<KRVSignatureButton>(R"(<controller name="look" pages="plain gold"/>)", params);
    EXPECT_EQ(button.getLookController(), button.getController("look"));
}

} // namespace
