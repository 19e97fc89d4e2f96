/*
 * Narrows the kits that the opener hands over as the user types. `kits_` keeps the full list and
 * each search starts from it, not from the last result, so deleting letters brings kits back. The
 * names to compare are folded at the first search and matched to `kits_` by index. A tap on a tile
 * goes through `choose` to the app strategy, which decides what opening a kit means.
 */
#include "Scenes/KRV/KRVSearchScene.h"

#include "Components/Menu/KRVNavigationHeader.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Strategies/KRV/KRVAppStrategy.h"
#include "engine/Director.h"

#include <algorithm>

namespace {

constexpr const char* PageName = "search";
constexpr const char* InputPath = "searchBar.n28";
constexpr const char* SearchKey = "app.screen.kits.search";

// `containsIgnoreCase` knows only a to z. The Java side knows the rest, but is too slow to ask for every name.
std::string foldAccentedCase(const std::string& text) {
    // In UTF-8 the bytes of plain ASCII are below 0x80, so "Beat" comes back as it is, while "Été"
    // is passed on to be lowercased. The byte is read as unsigned because a signed one of 0x80 or
    // more would be negative and pass the test.
    const bool ascii = std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
    return ascii ? text : VLString::lowercased(text);
}

} // namespace

KRVSearchScene* KRVSearchScene::create() {
    return VLBaseScene::create<KRVSearchScene>();
}

void KRVSearchScene::open(KRVKitList kits, const std::string& title) {
    VLBaseScene* opener = running();
    if (!opener)
        return;
    // The captures are references to this function's parameters, so the callback has to run before
    // `open` returns. It also moves the kits out, which can be done just once.
    opener->runOnceUntilExit([&] {
        KRVSearchScene* scene = create();
        scene->setKits(std::move(kits));
        if (!title.empty())
            scene->setTitle(title);
        engine::Director::shared()->pushScene(scene);
    });
}

bool KRVSearchScene::initWithParams(std::unique_ptr<VLBaseSceneParams>) {
    auto params = std::make_unique<VLBaseSceneParams>();
    params->packagePath = "fairy/krv/";
    params->packageName = "MenuNew";
    params->viewName = "pageSearch";
    params->translatableItems = {{"title", "app.general.recently_played", true}};
    if (!VLPadsBaseScene::initWithParams(std::move(params)))
        return false;

    linkSearchBar();
    // This `n28` is a child of the view itself; the search input is another `n28`, inside
    // `searchBar`.
    if (auto* header = getChild<KRVNavigationHeader>("n28", false)) {
        header->setTitleMode(KRVNavigationHeader::BackAndTitle);
        header->setText(VLLocalization::get(SearchKey));
        header->closeOnClickTitle();
    }
    localize("empty.title", "app.menu.search.empty");
    tiles_.bind(getView(), [this](KRVSongTile* tile) { attachOpenKitHook(tile); });
    return true;
}

void KRVSearchScene::linkSearchBar() {
    ui::Object* input = getChild(InputPath, false);
    // Without an input the scene still lists all its kits, only unfiltered.
    if (!input)
        return;
    input->addEventListener(ui::UIEvent::Changed, [this, input](ui::EventContext&) { search(input->getText()); });
    VLLocalization::localizeInputPlaceholder(getView(), InputPath, SearchKey);
}

void KRVSearchScene::setKits(KRVKitList kits) {
    kits_ = std::move(kits);
    // Names of the old kits would be matched to the new ones by index. Emptied, the cache is built
    // again by the next search, and `clearSearch` shows the new list in full.
    searchedNames_.clear();
    clearSearch();
}

void KRVSearchScene::setTitle(const std::string& text) {
    VLFairyUtils::setText(getChild("title", false), text);
}

void KRVSearchScene::search(const std::string& text) {
    // The scroll position belongs to the former result, which may have been longer than the new
    // one.
    tiles_.scrollToTop();
    tiles_.setKits(text.empty() ? kits_ : findKits(text));
    // Looks at the full list, not at the result: having no kits at all is a different message from
    // having none that match.
    localize("empty.message", kits_.empty() ? "app.general.empty" : "app.menu.search.empty_hint");
}

KRVKitList KRVSearchScene::findKits(const std::string& text) {
    // Emptiness serves as the sign that the names have not been folded yet. When there are no kits
    // it stays empty, and the loops have nothing to do.
    if (searchedNames_.empty()) {
        for (const auto& kit : kits_)
            searchedNames_.push_back(foldAccentedCase(kit->getName()));
    }
    // The text is folded like the names, or an accented capital in one would not match the small
    // letter in the other. Plain letters may still differ in case here, which `containsIgnoreCase`
    // settles.
    const std::string wanted = foldAccentedCase(text);
    KRVKitList found;
    for (std::size_t index = 0; index < kits_.size(); ++index) {
        if (VLString::containsIgnoreCase(searchedNames_[index], wanted))
            found.push_back(kits_[index]);
    }
    return found;
}

void KRVSearchScene::attachOpenKitHook(KRVSongTile* tile) {
    tokens_.listen(tile->getOnClicked(), [this](unsigned, KRVKit* kit) {
        if (kit)
            runOnceUntilExit([&] { choose(kit); });
    });
    tile->setShowMoreOptions(false);
}

void KRVSearchScene::choose(KRVKit* kit) {
    VLDebug::verb(VL_TAG, "event - KitSelected - BEGIN", true);
    KRVPadsAppManager::shared()->getAppStrategy()->onKitSelected({.kit = kit,
                                                                  .scene = this,
                                                                  .component = getView(),
                                                                  .origin = PageName,
                                                                  .parameters = {{"category_name", PageName}}});
    VLDebug::verb(VL_TAG, "event - KitSelected - END", true);
}

void KRVSearchScene::onEnter() {
    VLPadsBaseScene::onEnter();
    KRVAnalytics::pageSelected(PageName);
}

void KRVSearchScene::onExit() {
    // A sound started from a tile must not play on once the scene has been left.
    VLPadsBaseScene::onExit();
    tiles_.stopSound();
}
