#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Misc/VLExternalLink.h"

namespace ui {
class List;
}

struct VLAppsComponentParams : VLFairyComponentParams {
    std::string listName;
    /// One for each row.
    std::vector<VLExternalLink::Item> appLinks;
    std::string rowControllerName;
    std::string rowStyleControllerName;
    int rowStyleIndex = 0;
    /// For each row, the page of its controller and its text.
    std::vector<std::pair<std::string, TranslatableItem>> rowEntries;
    std::string rateButtonPath;
};

/// An endless carousel of the maker's other apps, whose middle row stands out, with the social links under it.
class VLAppsComponent : public VLFairyComponent {
protected:
    /// Throws when the list is missing.
    void onConstruct() override;

private:
    void linkList();
    float getItemWidth() const;
    void renderRow(int index, ui::Component* row) const;
    void applyCentreEffect();

    ui::List* list_ = nullptr;
    float widthFactor_ = 0;
};
