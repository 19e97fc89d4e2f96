#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Models/VLKit.h"

#include <cstdint>

namespace ui {
class List;
}
class VLKitComponent;
class VLKitListComponent;

struct VLKitListComponentParams : virtual VLFairyComponentParams {
    using SelectedKitHandler = std::function<void(VLKit*, VLKitListComponent*)>;
    using RenderKitItem = std::function<void(VLKitListComponent*, VLKitComponent*, VLKit*, int index)>;

    std::string listName;
    std::string titleFieldName;
    /// The origin and the category name of the `KitSelected` event.
    std::string locationName;
    std::string categoryName;
    /// A list that is not virtual always has `fixedRowCount` rows.
    bool isVirtual = true;
    std::uint8_t fixedRowCount = 5;
    std::function<void(ui::Object* titleField, VLKitListComponent*)> onTitleChanged;
    /// Runs in place of the `KitSelected` event.
    SelectedKitHandler customSelectedKitHandler;
    /// Runs after each card is filled.
    RenderKitItem customRenderKitItem;
};

/// A list of `VLKitComponent` cards that posts `velmolib::Event::KitSelected` for the one that is clicked.
class VLKitListComponent : public virtual VLFairyComponent {
public:
    using Params = VLKitListComponentParams;

    /// Also selects page 1 of the controller "empty" for no kits, and page 0 otherwise.
    void setItems(const VLKitList& kits);
    void appendItems(const VLKitList& kits);
    const VLKitList& getItems() const { return kits_; }
    void refreshList();
    ui::List* getList() const { return list_; }

    /// Shows the localized text of `key`.
    void setTitle(const std::string& key);
    const std::string& getText() const override;

    void setLocationName(const std::string& name);
    void setCustomSelectedKitHandler(Params::SelectedKitHandler handler) { onKitSelected_ = std::move(handler); }
    virtual const Params::RenderKitItem& getCustomRenderKitItem() const { return renderKitItem_; }
    virtual void setCustomRenderKitItem(Params::RenderKitItem render) { renderKitItem_ = std::move(render); }

protected:
    void onConstruct() override;
    /// Throws when the list is missing.
    void linkComponents();
    /// Null for an index without a kit.
    VLKit* kitAt(int index) const;
    virtual void onItemSelected(ui::EventContext& context);
    virtual void renderListItem(int index, ui::Object* object);

private:
    ui::List* list_ = nullptr;
    ui::Object* title_ = nullptr;
    VLKitList kits_;
    Params::SelectedKitHandler onKitSelected_;
    Params::RenderKitItem renderKitItem_;
};
