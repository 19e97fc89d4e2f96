/*
 * Runs one search text against three sources, each shown on its own page of a list. A change of
 * the text refreshes the list, and renderPage then searches again for the page being drawn. Two
 * pages are filled at once from the database, while the community page waits for the web API and
 * grows as its last row is drawn. communityOutdated_ ties these steps together: it blocks paging
 * from the moment a new search starts until an answer arrives.
 */
#include "Components/Menu/VLSearchListComponent.h"

#include "Components/VLKitListComponent.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Misc/VLString.h"
#include "ui/List.h"
#include "ui/TextInput.h"

namespace {

// The values are the list's row indexes and also index Locations, so a new page needs an entry in
// both, before PageCount.
enum Page { All, Community, Downloaded, PageCount };

constexpr const char* Locations[PageCount] = {"SEARCH_ALL_SCREEN", "SEARCH_USER_KITS_SCREEN",
                                              "SEARCH_DOWNLOADED_SCREEN"};

} // namespace

void VLSearchListComponent::onConstruct() {
    VL_TRACE();
    VLFairyComponent::onConstruct();
    const auto& names = params<VLSearchListComponentParams>();
    input_ = findChild<ui::TextInput>(names.textInputName);
    list_ = findChild<ui::List>(names.listName);

    input_->setPrompt(VLLocalization::get("app.screen.kits.search"));
    input_->addEventListener(ui::UIEvent::Changed, [this](ui::EventContext&) { list_->refresh(); });
    list_->setItemRenderer([this](int index, ui::Object* row) {
        if (auto* page = row->as<VLKitListComponent>())
            renderPage(index, page);
    });
    list_->setItemCount(PageCount);
}

void VLSearchListComponent::showKeyboard() {
    VL_TRACE();
    // Opens the keyboard by sending the input the event that ends a touch, as if the user had
    // tapped it.
    input_->dispatchEvent(ui::UIEvent::TouchEnd);
}

void VLSearchListComponent::renderPage(int index, VLKitListComponent* page) {
    VL_TRACE();
    page->setLocationName(Locations[index]);
    if (index == Community)
        return searchCommunity(page);
    const VLPadsDBManager* catalogue = VLPadsAppManager::shared()->getDatabase();
    page->setItems(index == All ? catalogue->filter(input_->getText())
                                : catalogue->filterDownloaded(input_->getText()));
}

void VLSearchListComponent::searchCommunity(VLKitListComponent* page) {
    // Without the flag, drawing the old kits' last row would ask for more with the new text but
    // the old kits' offset.
    page->setCustomRenderKitItem([this](VLKitListComponent* shown, VLKitComponent*, VLKit*, int index) {
        if (!communityOutdated_ && index == static_cast<int>(shown->getItems().size()) - 1)
            fetchCommunityKits(shown, true);
    });
    communityOutdated_ = true;
    fetchCommunityKits(page, false);
}

void VLSearchListComponent::fetchCommunityKits(VLKitListComponent* page, bool appending) {
    VL_TRACE();
    if (request_.get())
        VLDebug::verb(VL_TAG, "_apiRequest != nullptr | tag: " + request_.get()->getTag());

    // The callback holds a reference to the page, which keeps it alive until the answer comes. The
    // flag is cleared before the kits are set, so that drawing their last row can already ask for
    // the next page. An empty first answer clears the page; an empty later one changes nothing,
    // which ends the paging.
    const auto show = [this, page = engine::RefPtr(page), appending](const VLUserKitsResponse& response) {
        VLDebug::verb(VL_TAG, "api->fetchCommunityKits - callback - BEGIN");
        request_.finish();
        communityOutdated_ = false;
        const VLKitList kits(response.kits.begin(), response.kits.end());
        if (!appending)
            page->setItems(kits);
        else if (!kits.empty())
            page->appendItems(kits);
        VLDebug::verb(VL_TAG, "api->fetchCommunityKits - callback - END");
    };
    // A new search starts at 0; with 20 kits shown, the next page starts at 20.
    const int offset = appending ? static_cast<int>(page->getItems().size()) : 0;
    request_.set(VLPadsAppManager::shared()->getApi()->fetchCommunityKits(offset, input_->getText(), show));
    request_.get()->setTag(VLString::uuid());
    VLDebug::verb(VL_TAG, "Request tag: " + request_.get()->getTag());
}
