#pragma once

#include "API/VLPendingRequest.h"
#include "Components/VLKitListComponent.h"

/// The community's kits. Showing the last one asks for the next page.
class VLFeedListComponent : public VLKitListComponent {
protected:
    void onConstruct() override;
    void renderListItem(int index, ui::Object* object) override;

private:
    void fetchNextPage();

    VLPendingRequest request_;
};
