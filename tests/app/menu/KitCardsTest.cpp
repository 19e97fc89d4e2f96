/*
 * Tests the cards that show a single kit, and the header above them. A small card is built from
 * the menu's package and added to the running view, where the tests hand it one kit after another,
 * as a recycling list would, and work its options sheet. The two tests at the end cover the
 * thumbnail inside a kit's modal and the header's trailing buttons.
 */
#include "MenuFixture.h"

#include "Components/Menu/KRVKitSelectedModalComponent.h"
#include "Components/Menu/KRVKitSelectedModalThumbnailComponent.h"
#include "Components/Menu/KRVNavigationHeader.h"
#include "Components/Menu/KRVSmallKitComponent.h"
#include "support/ScratchPackage.h"

using namespace test;
using testing::ElementsAre;

namespace {

class SmallKitCard : public Menu {
protected:
    void SetUp() override {
        Menu::SetUp();
        KRVKitComponentParams params;
        params.backgroundImagePath = "bkgKitColor";
        // Both callbacks write to one list, so a test can check the order in which they came as
        // well as their number.
        params.onFavoriteChanged = [this] { changes.push_back("favorite"); };
        params.onDeleted = [this] { changes.push_back("deleted"); };
        small = bindItem<KRVSmallKitComponent>("ui://MenuScene/smallKitItem", params)
                    .instantiate()
                    ->as<KRVSmallKitComponent>();
        small->setName("small");
        VLBaseScene::running()->getView()->addChild(small);
    }

    void openOptions(VLKit* of) {
        small->setKit(of);
        tap("small.n24");
        // Half a second lets the sheet finish opening before its texts are looked up or tapped.
        app.advance(0.5f);
    }

    /// Taps the topmost text that reads so.
    void choose(const std::string& text) {
        // Walks the tree depth first and keeps the last match. Later children are drawn over
        // earlier ones, so that is the topmost. When a dialog lies over the sheet and both read
        // "Delete", the dialog's text is the one tapped. Hidden branches are skipped, and the text
        // has to be equal, so "Delete KIT" does not match "Delete".
        std::function<ui::Object*(ui::Object*)> find = [&](ui::Object* object) -> ui::Object* {
            ui::Object* found = object->as<ui::Text>() && object->getText() == text ? object : nullptr;
            if (auto* component = object->as<ui::Component>()) {
                for (const auto& child : component->getChildren()) {
                    if (ui::Object* inside = child->isShowing() ? find(child) : nullptr)
                        found = inside;
                }
            }
            return found;
        };
        ui::Object* target = find(&Ui::root());
        ASSERT_NE(target, nullptr) << text;
        Ui::tap(*target);
        app.advance(0.5f);
    }

    KRVSmallKitComponent* small = nullptr;
    Texts changes;
};

TEST_F(SmallKitCard, ShowsWhatKindOfKitItHoldsAlsoWhenItIsReused) {
    // A user's kit comes first because it fills fields that the next kit must clear: its count of
    // 42 may not remain on the reused card.
    const auto own = engine::makeRef<VLUserKit>();
    own->setColor({1, 2, 3});
    own->setDownloads(42);
    small->setKit(own);
    EXPECT_EQ(Ui::get("small.bkgKitColor").getColor().rgb(), own->getColor());
    EXPECT_TRUE(shows("42"));
    EXPECT_EQ(Ui::text("small.n16"), "Inspired by");

    kit(NightFerry)->isAuthorial = true;
    small->setKit(kit(NightFerry));
    EXPECT_EQ(Ui::get("small.bkgKitColor").getColor().rgb(), kit(NightFerry)->getColorBackground());
    EXPECT_FALSE(shows("42"));
    EXPECT_EQ(Ui::text("small.n16"), "Original");
    EXPECT_EQ(pageOf("small", "selectedController"), "yes");
    EXPECT_EQ(pageOf("small", "downloadedController"), "yes");
    EXPECT_EQ(pageOf("small", "favoriteController"), "no");
}

TEST_F(SmallKitCard, FavorsAnyKitButDeletesNeitherTheSelectedNorTheLastOne) {
    openOptions(kit(LowTide));
    EXPECT_FALSE(shows("Delete"));
    choose("Favorite");
    EXPECT_TRUE(kit(LowTide)->isFavorite());

    // Marked as downloaded without a download, so that there are two installed kits and the Delete
    // option depends on which of them is selected.
    kit(LowTide)->setIsDownloaded(true);
    openOptions(kit(NightFerry));
    EXPECT_FALSE(shows("Delete"));
    pressBack();
    app.advance(0.5f);

    openOptions(kit(LowTide));
    // The card changes its kit while the sheet is open. The sheet has to act on the kit it was
    // opened for, not on the one the card holds now.
    small->setKit(kit(NightFerry));
    choose("Delete");
    EXPECT_TRUE(shows("Delete KIT"));
    // The first Delete only brought up the question. This one confirms it.
    choose("Delete");
    EXPECT_FALSE(kit(LowTide)->isDownloaded());
    EXPECT_TRUE(kit(NightFerry)->isDownloaded()) << "the card was reused while the sheet was open";
    EXPECT_THAT(changes, ElementsAre("favorite", "deleted"));
}

TEST_F(Menu, AKitModalMayShowTheKitsNameOnItsColourInPlaceOfACover) {
    const ScratchPackage package({
        {"Main", R"(<component><use name="card" item="card"/></component>)"},
        {"card", R"(<component><loader name="art" url="ui://MenuScene/kitThumbnail"/></component>)"},
    });
    KRVKitSelectedModalComponentParams card;
    card.thumbnailLoaderPath = "art";
    KRVKitSelectedModalThumbnailComponentParams thumbnail;
    thumbnail.titlePath = "title";
    thumbnail.imagePath = "image";
    package.show({bindItem<KRVKitSelectedModalComponent>("ui://Scratch/card", card),
                  bindItem<KRVKitSelectedModalThumbnailComponent>("ui://MenuScene/kitThumbnail", thumbnail)});

    Ui::get<KRVKitSelectedModalComponent>("card").setKit(kit(LowTide));
    EXPECT_EQ(Ui::text("card.art.title"), "LOW TIDE");
    EXPECT_EQ(Ui::get("card.art.image").getColor().rgb(), kit(LowTide)->getColorBackground());
}

TEST_F(Menu, EachBitOfTheHeadersTrailingModeShowsOneButton) {
    // The mode is a sum of bits: 6 is 2 + 4 and shows two buttons, 8 shows the editing button
    // alone, and 1 shows none of the three. Running the modes on one header also proves that
    // buttons from the mode before are hidden again.
    const std::pair<int, Texts> modes[] = {{6, {"btnSearch", "btnInfoSchool"}}, {8, {"btnEdit"}}, {1, {}}};
    for (const auto& [mode, expected] : modes) {
        Ui::get<KRVNavigationHeader>("navigation").setTrailingMode(mode);
        Texts showing;
        for (const std::string button : {"btnSearch", "btnInfoSchool", "btnEdit"}) {
            if (Ui::isShowing("navigation." + button))
                showing.push_back(button);
        }
        EXPECT_EQ(showing, expected) << mode;
    }
}

} // namespace
