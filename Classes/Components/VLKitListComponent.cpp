/*
 * Keeps a vector of kits and shows them as cards in a UI list. Setting or appending kits updates
 * the list's row count, and the list calls back to fill each row from the vector by index. A click
 * goes the other way, from row to index to kit, and ends in a custom handler or an event on the
 * bus.
 */
#include "Components/VLKitListComponent.h"

#include "Components/VLKitComponent.h"
#include "Components/VLKitSelectedEvent.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLLocalization.h"
#include "ui/List.h"

void VLKitListComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    linkComponents();
}

void VLKitListComponent::linkComponents() {
    const auto& own = params<Params>();
    onKitSelected_ = own.customSelectedKitHandler;
    renderKitItem_ = own.customRenderKitItem;

    list_ = findChild<ui::List>(own.listName);
    if (own.isVirtual)
        list_->setVirtual();
    list_->setItemRenderer([this](int index, ui::Object* row) { renderListItem(index, row); });
    list_->addEventListener(ui::UIEvent::ItemClick, [this](ui::EventContext& context) { onItemSelected(context); });

    if (with(own.titleFieldName, title_) && own.onTitleChanged) {
        title_->addEventListener(ui::UIEvent::Changed,
                                 [this, changed = own.onTitleChanged](ui::EventContext&) { changed(title_, this); });
    }
}

void VLKitListComponent::setItems(const VLKitList& kits) {
    kits_ = kits;
    refreshList();
    setControllerIndex("empty", kits_.empty() ? 1 : 0);
}

void VLKitListComponent::appendItems(const VLKitList& kits) {
    kits_.insert(kits_.end(), kits.begin(), kits.end());
    refreshList();
}

void VLKitListComponent::refreshList() {
    const auto& own = params<Params>();
    // With 3 kits and 5 fixed rows, the list still has 5 rows and `kitAt` gives null for indices 3
    // and 4. With 8 kits, only the first 5 are reachable.
    list_->setItemCount(own.isVirtual ? static_cast<int>(kits_.size()) : own.fixedRowCount);
}

VLKit* VLKitListComponent::kitAt(int index) const {
    return index >= 0 && index < static_cast<int>(kits_.size()) ? kits_[index].get() : nullptr;
}

void VLKitListComponent::renderListItem(int index, ui::Object* object) {
    auto* card = object->as<VLKitComponent>();
    VLKit* kit = kitAt(index);
    if (!card || !kit)
        return;
    card->setKit(kit);
    if (const auto render = getCustomRenderKitItem())
        render(this, card, kit, index);
}

void VLKitListComponent::onItemSelected(ui::EventContext& context) {
    // The counted reference keeps the kit alive even if the handler replaces the list's items.
    const engine::RefPtr<VLKit> kit = kitAt(list_->getItemIndex(context.getItem()));
    if (!kit)
        return;
    // Calls a copy, so a handler may set another handler while it runs.
    if (const auto handler = onKitSelected_)
        return handler(kit, this);
    // The params are read at the click, so a name given to `setLocationName` applies to later
    // events.
    const auto& own = params<Params>();
    VLEventBus::shared()->post(velmolib::Event::KitSelected{kit, own.categoryName, own.locationName});
}

void VLKitListComponent::setTitle(const std::string& key) {
    VLFairyUtils::setText(title_, VLLocalization::get(key));
}

const std::string& VLKitListComponent::getText() const {
    return title_ ? title_->getText() : VLFairyComponent::getText();
}

void VLKitListComponent::setLocationName(const std::string& name) {
    if (auto* own = getParams<Params>())
        own->locationName = name;
}
