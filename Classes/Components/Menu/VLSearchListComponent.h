#pragma once

#include "API/VLPendingRequest.h"
#include "Fairy/VLFairyComponent.h"
#include "Models/VLKit.h"

namespace ui {
class List;
class TextInput;
} // namespace ui
class VLKitListComponent;

struct VLSearchListComponentParams : VLFairyComponentParams {
    std::string textInputName;
    /// Its default item is a `VLKitListComponent`.
    std::string listName;
};

/// Searches as the user types, on three pages: the catalogue, the community's kits and the downloaded ones.
class VLSearchListComponent : public VLFairyComponent {
public:
    void showKeyboard();

protected:
    /// Throws when the input or the list is missing.
    void onConstruct() override;

private:
    void renderPage(int index, VLKitListComponent* page);
    void searchCommunity(VLKitListComponent* page);
    void fetchCommunityKits(VLKitListComponent* page, bool appending);

    ui::TextInput* input_ = nullptr;
    ui::List* list_ = nullptr;
    VLPendingRequest request_;
    /// The community page still shows the kits of an earlier text, which have no next page.
    bool communityOutdated_ = false;
};
