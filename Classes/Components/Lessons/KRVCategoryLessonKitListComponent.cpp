/*
 * Adds soundtrack previews to a category's list of kits. A cell's play handler passes its kit to
 * the list's one toggle, and rendering a cell reads the kit's status back from it.
 */
#include "Components/Lessons/KRVCategoryLessonKitListComponent.h"

#include "Components/Lessons/VLKitLessonComponent.h"
#include "Models/KRVKit.h"

void KRVCategoryLessonKitListComponent::onConstruct() {
    VLCategoryKitListComponent::onConstruct();
    if (const auto& hooks = params<KRVCategoryLessonKitListComponentParams>().stopHooks)
        hooks->emplace_back(lifetime_.guard([this] { soundtrack_.stop(); }));
}

void KRVCategoryLessonKitListComponent::renderListItem(int index, ui::Object* object) {
    VLCategoryKitListComponent::renderListItem(index, object);
    // Cells of another class stay as the base rendered them.
    if (auto* cell = object->as<VLKitLessonComponent>()) {
        cell->setStatus(soundtrack_.statusOf(dynamic_cast<KRVKit*>(kitAt(index))));
        cell->setPlaySoundtrackHandler([this](KRVKit* kit) { playKit(kit); });
    }
}
