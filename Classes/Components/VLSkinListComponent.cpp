/*
 * Shows skins as rows of a virtual list and reports the one that is tapped. `onConstruct` takes
 * the parameters, finds the list and connects it to `skins_`. `setItems` replaces the skins and
 * passes their number to the list, which calls back into `renderItem` for each row it needs. Both
 * `setItems` and `refreshList` use `list_`, so they must not run before `onConstruct`.
 */
#include "Components/VLSkinListComponent.h"

#include "ui/Controller.h"
#include "ui/List.h"

void VLSkinListComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    clickListener_ = params<VLSkinListComponentParams>().clickListener;
    listId_ = params<VLSkinListComponentParams>().listId;

    list_ = findChild<ui::List>(listId_);
    list_->addEventListener(ui::UIEvent::ItemClick, [this](ui::EventContext& context) {
        // A negative index means that the item is no row of the list, so it must not reach
        // `skins_`.
        const int index = list_->getItemIndex(context.getItem());
        if (clickListener_ && index >= 0)
            clickListener_(skins_[static_cast<size_t>(index)]);
    });
    list_->setItemRenderer([this](int index, ui::Object* row) { renderItem(index, row); });
    list_->setVirtual();

    if (auto* menuButton = getChild("btnMenu"))
        menuButton->setVisible(false);
}

void VLSkinListComponent::onEnter() {
    VLFairyComponent::onEnter();
    refreshList();
}

void VLSkinListComponent::setItems(VLPadSkinList skins) {
    skins_ = std::move(skins);
    refreshList();
}

void VLSkinListComponent::refreshList() {
    list_->setItemCount(static_cast<int>(skins_.size()));
}

void VLSkinListComponent::renderItem(int index, ui::Object* row) const {
    auto* item = row->as<ui::Component>();
    if (!item)
        return;

    // The index is not checked here: it stays in range because `refreshList` sets the item count
    // to the size of `skins_`.
    const VLPadSkin* skin = skins_[static_cast<size_t>(index)];
    if (auto* look = item->getController("skinController"))
        look->setSelectedPage(skin->getName());
    VLFairyUtils::setControllerIndex(item, "selected", skin->getIsSelected() ? 1 : 0);
    VLFairyUtils::setControllerIndex(item, "adsController", skin->getProductId().empty() ? 1 : 0);
}
