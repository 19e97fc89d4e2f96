/*
 * Covers packages, from loading folders of XML items to building objects from them. The first test
 * builds the shipped items, while the others write small items into the fixture's "Test" package,
 * or into a neighbouring one, and check use counts, error messages, overrides, branches, bound
 * classes, loaders and drawn shapes. Items are created by package and item name or through the
 * markup given to show().
 */
#include "Stage.h"

#include <filesystem>

namespace {

using ui::Package;
using Packages = test::Stage;

TEST_F(Packages, EveryShippedItemBuildsAndDraws) {
    int items = 0;
    for (const std::string& file : engine::FileUtils::shared()->listFilesRecursively("fairy")) {
        const std::filesystem::path path(file);
        if (path.extension() != ".xml" || path.filename() == "theme.xml")
            continue;
        // A file in a "2x" folder belongs to the package one level up: "fairy/Home/2x/pill.xml" is
        // item "pill" of "fairy/Home", built with the branch set.
        const bool branched = path.parent_path().filename() == "2x";
        const std::filesystem::path folder = branched ? path.parent_path().parent_path() : path.parent_path();
        Package::setBranch(branched ? "2x" : "");
        ASSERT_TRUE(Package::add(folder));
        try {
            ui::Object* object = Package::createObject(folder.filename(), path.stem());
            // Packages are looked up by folder name alone, so two folders with equal names would
            // compete.
            ASSERT_NE(object, nullptr) << file << " is hidden by another package of the same name";
            root_->addChild(object);
            // One step and one draw make layout and rendering run too, since some mistakes could
            // show only there.
            engine_.step();
            engine_.drawIfNeeded();
            root_->removeChildren();
        } catch (const ui::PackageError& error) {
            // This failure does not end the test, so one run reports every item that throws.
            ADD_FAILURE() << error.what();
        }
        ++items;
    }
    // Without this check an empty or misplaced folder would pass unnoticed.
    EXPECT_GT(items, 0);
}

TEST_F(Packages, AMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<rect></circle>", "Start-end tags mismatch"},
        {"<box/>", "there is no element <box>"},
        {R"(<rect text="a"/>)", "<rect> has no attribute 'text'"},
        {R"(<rect fill="mauve"/>)", "fill: 'mauve' is not a colour"},
        {R"(<rect w="100% -"/>)", "w: expected a number or a name at the end"},
        {R"(<rect y="header.bottom"/>)", "there is no sibling 'header'"},
        {R"(<icon icon="no_such"/>)", "icon: there is no icon 'no_such'"},
        {R"(<text style="loud"/>)", "there is no style 'loud'"},
        {R"(<rect if="tab:one"/>)", "there is no controller 'tab'"},
        {R"(<button pages="button:sideways"/>)", "the controller 'button' has no page 'sideways'"},
        {R"(<use item="Other/nothing"/>)", "there is no item 'Other/nothing'"},
        {R"(<use item="faulty"/>)", "the item 'faulty' uses itself"},
        {R"(<transition name="t"><track target="ghost" alpha="0: 1"/></transition>)", "there is no child 'ghost'"},
        {R"(<transition name="t"><track alpha="1: 1; 0: 0"/></transition>)", "the key '0: 0' is earlier"},
    };
    for (const auto& [line, what] : cases) {
        // The faulty markup always stands on the third line of the file, which is the line number
        // the message must give.
        write("faulty", std::string("<component>\n\n") + line + "\n</component>");
        EXPECT_THAT([] { Package::createObject("Test", "faulty"); },
                    testing::ThrowsMessage<ui::PackageError>(testing::HasSubstr("faulty.xml:3: " + std::string(what))));
        // Each case reuses the item's name, so the package is dropped and added again to have the
        // new file read.
        Package::remove("Test");
        Package::add(engine_.path("Test"));
    }
}

TEST_F(Packages, StayLoadedUntilTheirLastUserLeaves) {
    write("item", "<component/>");
    EXPECT_FALSE(Package::add(engine_.path("Missing")));
    // The fixture has added the package once already, so this is its second use.
    EXPECT_TRUE(Package::add(engine_.path("Test")));

    // A package can be removed by its path or by its name. One use is left after this, so items
    // can still be created.
    Package::remove(engine_.path("Test"));
    EXPECT_NE(Package::createObject("Test", "item"), nullptr);
    // An item that does not exist gives null rather than an exception.
    EXPECT_EQ(Package::createObject("Test", "missing"), nullptr);
    Package::remove("Test");
    // One removal too many must not push the count below zero, or the add below would not bring it
    // to 1.
    Package::remove("Test");
    EXPECT_EQ(Package::createObject("Test", "item"), nullptr);
    Package::add(engine_.path("Test"));
    EXPECT_EQ(Package::getUseCount("Test"), 1);
}

TEST_F(Packages, AUseChangesItsOwnCopyAndABranchReplacesAnItem) {
    // The "Shared" package is never added here: naming it in an item attribute is enough to have
    // it loaded.
    write("../Shared/pill", R"(<button x="5" w="200" h="100"><text name="title" text="Plain"/></button>)");
    write("../Shared/2x/pill", R"(<button><text name="title" text="Large"/></button>)");
    const std::string view = R"(<use name="plain" item="Shared/pill"/>
        <use name="own" item="Shared/pill" right="0" title="Own"><set path="title" size="20"/><rect name="badge"/></use>)";
    show(view);
    EXPECT_THAT(showingTexts(), testing::ElementsAre("Plain", "Own"));
    // The right edge set by the use replaces the item's own x of 5: 1080 - 200 = 880. The badge
    // has no size of its own and fills the button.
    EXPECT_EQ(box("own.badge"), engine::Rect(880, 0, 200, 100));
    EXPECT_EQ(get<ui::Text>("own.title").getFontSize(), 20);
    // The child added by one use must not appear in the other, which comes from the same item.
    EXPECT_EQ(find("plain.badge"), nullptr);

    Package::setBranch("2x");
    // The view is built again because the branch is chosen when objects are created.
    show(view);
    EXPECT_EQ(text("plain"), "Large");
}

TEST_F(Packages, ABoundClassHasItsParamsAndChildrenWhenItIsConstructed) {
    struct Greeter : ui::Component {
        explicit Greeter(std::string text) : greeting(std::move(text)) {}
        // The title is looked up without a null check, so the children have to exist before
        // onConstruct() runs.
        void onConstruct() override { getChild("title")->setText(greeting); }
        std::string greeting;
    };
    write("kit", R"(<component><text name="title"/></component>)");
    write("variant", R"(<use item="kit"/>)");
    const auto bind = [](const char* url, const char* greeting) {
        ui::ObjectFactory::setPackageItemExtension(url, [=] { return engine::create<Greeter>(greeting); });
    };
    // The two spellings of the URL lead to the same item, and the later binding wins, so
    // "replaced" must not show up.
    bind("ui://Test/kit", "replaced");
    bind("ui//Test/kit", "Hi");

    // The class has to be used on all three ways to the item: directly, through an item whose root
    // is a use of it, and through a loader.
    show(R"(<use item="kit"/><use item="variant"/><loader name="loader" url="ui://Test/kit"/>)");
    EXPECT_THAT(showingTexts(), testing::ElementsAre("Hi", "Hi", "Hi"));
    EXPECT_TRUE(isShowing("loader.title"));
}

TEST_F(Packages, ALoaderAsksItsExtensionAndRetriesOnlyAfterAFailure) {
    // Static because a member function of a local class cannot use the enclosing function's
    // automatic variables.
    static std::vector<std::string> asked;
    struct Remote : ui::Loader {
        void loadExternal() override {
            asked.push_back(getUrl());
            Loader::loadExternal();
        }
    };
    // Has to come before show(), which creates the loader.
    ui::ObjectFactory::setLoaderExtension([] { return engine::create<Remote>(); });
    show(R"(<loader name="cover" size="400" fill="#0000FF"/>)");
    auto& cover = get<ui::Loader>("cover");
    const std::string file = engine_.path("cover.png");

    // The file does not exist yet, so the load fails and the blue fill stays visible.
    cover.setUrl(file);
    EXPECT_EQ(engine_.pixel({100, 100}), engine::Color4(0, 0, 255));
    engine::Image{2, 2, std::vector(4, engine::Color4(0, 255, 0))}.savePng(file);
    // The same URL is tried again because the last attempt failed. The next call finds it loaded
    // and asks nothing, which leaves two requests in all.
    cover.setUrl(file);
    cover.setUrl(file);
    EXPECT_EQ(engine_.pixel({100, 100}), engine::Color4(0, 255, 0));
    EXPECT_THAT(asked, testing::ElementsAre(file, file));
}

TEST_F(Packages, AShapeIsTintedFlippedAndFilledRadially) {
    show(R"(<rect fill="black"/><circle name="pie" size="400" color="#FF0000" amount="0.25"/>)");
    const engine::Color4 red(255, 0, 0);
    // The circle is 200 pixels wide with its centre at (100, 100). A quarter fills the upper
    // right, so the upper left still shows the black behind it.
    EXPECT_EQ(engine_.pixel({140, 60}), red);
    EXPECT_EQ(engine_.pixel({60, 60}), engine::Black);

    // Flipping mirrors the filled quarter to the upper left.
    get<ui::Image>("pie").setFlip(true);
    EXPECT_EQ(engine_.pixel({140, 60}), engine::Black);
    EXPECT_EQ(engine_.pixel({60, 60}), red);
}

} // namespace
