/*
 * Loads the community's kits page by page: construction fetches the first page, and drawing the
 * last row fetches the next, from an offset equal to the number of kits held.
 */
#include "Components/Menu/VLFeedListComponent.h"

#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"

void VLFeedListComponent::onConstruct() {
    VLKitListComponent::onConstruct();
    setLocationName("COMMUNITY_SCREEN");
    fetchNextPage();
}

void VLFeedListComponent::renderListItem(int index, ui::Object* object) {
    VLKitListComponent::renderListItem(index, object);
    VLFairyUtils::setControllerIndex(object->as<ui::Component>(), "downloadsController", 1);
    if (index == static_cast<int>(getItems().size()) - 1)
        fetchNextPage();
}

void VLFeedListComponent::fetchNextPage() {
    // The request is finished before the kits are appended, because appending can draw a new last
    // row, which starts the next request in the same member.
    const auto append = [this](const VLUserKitsResponse& response) {
        request_.finish();
        // Drawing the last row again would ask for the same empty page, for ever.
        if (!response.kits.empty())
            appendItems({response.kits.begin(), response.kits.end()});
    };
    const int offset = static_cast<int>(getItems().size());
    request_.set(VLPadsAppManager::shared()->getApi()->fetchCommunityKits(offset, "", append));
}
