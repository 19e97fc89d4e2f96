/*
 * Tries out the library's list and tile components on a small UI package written in the test
 * itself. The fixture starts the app, holds the package and prepares kit list parameters; a test
 * adjusts its parameters, binds component classes to package items, then reads or taps objects by
 * dotted paths such as shelf.list.0. Callbacks and the KitSelected listener append to one shared
 * log, so a single comparison covers both what was reported and in what order.
 */
#include "Components/VLCategoryKitListComponent.h"
#include "Components/VLCategoryPlaceholderComponent.h"
#include "Components/VLDeviceSoundComponent.h"
#include "Components/VLDeviceSoundListComponent.h"
#include "Components/VLKitComponent.h"
#include "Components/VLKitSelectedEvent.h"
#include "Managers/VLAppManager.h"
#include "Managers/VLDBManager.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLString.h"
#include "Models/VLCategory.h"
#include "Models/VLDeviceSound.h"
#include "support/App.h"
#include "support/ScratchPackage.h"

#include <gmock/gmock.h>

namespace {

using test::Ui;
using testing::ElementsAre;

class LibraryLists : public testing::Test {
protected:
    void SetUp() override {
        kitList.listName = "list";
        kitList.titleFieldName = "heading";
        kitList.locationName = "library";
        // An event adds three entries in a row: kit id, category name, origin. A test that expects
        // fewer entries therefore also shows that no event was sent.
        tokens.listen<velmolib::Event::KitSelected>([this](const auto& event) {
            log.insert(log.end(), {event.kit->getId(), event.categoryName, event.origin});
        });
    }

    // Binds the card to VLKitComponent and the shelf to T, then fetches the T that the package
    // built. The parameters are handed over with the binding, so fill them in before this call.
    template <typename T, typename Params>
    T& show(const Params& params) {
        VLKitComponentParams card;
        card.kitNamePath = "title";
        package.show({bindItem<VLKitComponent>("ui://Scratch/card", card), bindItem<T>("ui://Scratch/shelf", params)});
        return Ui::get<T>("shelf");
    }

    test::App app;
    test::ScratchPackage package{{
        {"Main", R"(<component><use name="shelf" item="shelf"/></component>)"},
        {"shelf", R"(<component>
                       <controller name="empty" pages="no yes"/>
                       <text name="heading"/> <list name="list" item="card"/>
                       <component name="frame" size="1"><controller name="ready" pages="no yes"/><loader name="art"/></component>
                     </component>)"},
        {"card", R"(<component h="200">
                      <text name="title"/>
                      <button name="play" size="100" sound=""><controller name="state" pages="idle playing"/></button>
                    </component>)"},
    }};
    VLCategoryKitListComponentParams kitList;
    VLDBManager* database = VLAppManager::shared()->getDatabase();
    VLEventTokens tokens;
    std::vector<std::string> log;
};

TEST_F(LibraryLists, ACategoryListsItsKitsAndAnnouncesTheChosenOne) {
    kitList.onTitleChanged = [this](ui::Object* title, auto*) { log.push_back(title->getText()); };
    const auto category = database->getFeedCategories().front();
    const VLKitList kits = database->getKits(category);
    show<VLCategoryKitListComponent>(kitList).setCategory(category);

    EXPECT_EQ(Ui::text("shelf.list.0.title"), VLString::uppercased(kits.at(0)->getName()));
    Ui::tap("shelf.list.0");
    // The title's entry comes first because setCategory runs before the tap. The other three are
    // the event, whose origin is the locationName given in SetUp.
    EXPECT_THAT(log, ElementsAre(category->getName(), kits[0]->getId(), category->getName(), "library"));
}

TEST_F(LibraryLists, AFixedListHasItsRowsWhateverItHolds) {
    kitList.isVirtual = false;
    kitList.customSelectedKitHandler = [this](VLKit* kit, auto*) { log.push_back("handled " + kit->getId()); };
    auto& list = show<VLKitListComponent>(kitList);
    const auto kit = database->getKits().front();
    list.setItems({});
    list.appendItems({kit});

    EXPECT_EQ(list.getList()->getChildCount(), 5);
    EXPECT_EQ(list.getController("empty")->getSelectedPage(), "yes");
    // Row 3 is one of the five fixed rows but has no kit behind it, so its tap must not reach the
    // handler. The single entry also shows that a custom handler replaces the KitSelected event,
    // which would have logged three more.
    Ui::tap("shelf.list.3");
    Ui::tap("shelf.list.0");
    EXPECT_THAT(log, ElementsAre("handled " + kit->getId()));
}

TEST_F(LibraryLists, ATilesImageDependsOnItsCategorysType) {
    VLCategoryPlaceholderComponentParams params;
    params.containerName = "frame";
    params.loaderName = "art";
    params.controllerName = "ready";
    auto& tile = show<VLCategoryPlaceholderComponent>(params);
    const auto category = engine::makeRef<VLCategory>();
    category->setURLThumb("thumb.png");
    category->setURLBackground("background.png");

    // The same category object is passed twice with just its type changed. A setCategory that
    // returned early for an unchanged pointer would leave thumb.png in place on the second round.
    for (const auto& [type, url] :
         {std::pair{VLCategory::Type::Default, "thumb.png"}, std::pair{VLCategory::Type::Category, "background.png"}}) {
        category->setType(type);
        tile.setCategory(category);
        EXPECT_EQ(Ui::get<ui::Loader>("shelf.frame.art").getUrl(), url);
    }
    EXPECT_EQ(Ui::get<ui::Component>("shelf.frame").getController("ready")->getSelectedPage(), "yes");
}

TEST_F(LibraryLists, SoundRowsPlayOneAtATime) {
    VLDeviceSoundComponentParams row;
    row.playButtonName = "play";
    row.playingControllerName = "state";
    row.playingPageName = "playing";
    row.idlePageName = "idle";
    VLDeviceSoundListComponentParams params;
    params.listName = "list";
    params.onItemClick = [this](VLDeviceSound* sound) { log.push_back(sound->getName()); };
    package.show({bindItem<VLDeviceSoundComponent>("ui://Scratch/card", row),
                  bindItem<VLDeviceSoundListComponent>("ui://Scratch/shelf", params)});

    VLDeviceSoundListComponent::Sounds sounds;
    for (const int hertz : {440, 1000}) {
        // The reference is good until the next emplace_back, which may move the vector's elements,
        // so it must not be kept beyond this round.
        const auto& sound = sounds.emplace_back(engine::makeRef<VLDeviceSound>());
        sound->setName(std::to_string(hertz));
        sound->setFilePath(test::Clip::tone(hertz, 0.5).write(app.path(sound->getName() + ".wav")));
    }
    Ui::get<VLDeviceSoundListComponent>("shelf").setItems(sounds);
    // Idle is page 0 and playing is page 1, so "10" means that row 0 plays and row 1 is idle.
    const auto playing = [] {
        std::string rows;
        for (const char* path : {"shelf.list.0.play", "shelf.list.1.play"})
            rows += std::to_string(Ui::get<ui::Component>(path).getController("state")->getSelectedIndex());
        return rows;
    };

    // Starting a row stops the other one, and a second tap on a playing row stops it. The tap on
    // "1" lands on the row instead of its button: it silences row 0 and calls onItemClick, but
    // does not start row 1.
    for (const auto& [tapped, expected] : {std::pair{"0.play", "10"},
                                           {"1.play", "01"},
                                           {"1.play", "00"},
                                           {"0.play", "10"},
                                           {"1", "00"},
                                           {"1.play", "01"}}) {
        Ui::tap(std::string("shelf.list.") + tapped);
        EXPECT_EQ(playing(), expected) << tapped;
    }
    EXPECT_THAT(log, ElementsAre("1000"));
    // Nothing is tapped here: the half-second tone has to run out and return its row to idle by
    // itself.
    ASSERT_TRUE(app.stepUntil([&] { return playing() == "00"; }));
    const test::Clip heard = app.audio.take();
    // Measures the pitch a little after the onset; near 1000 rather than 440 it proves that row 1
    // played its own file.
    EXPECT_NEAR(heard.slice(heard.onset(0.1f) + 2000, 8000).pitch(), 1000, 20);
}

} // namespace
