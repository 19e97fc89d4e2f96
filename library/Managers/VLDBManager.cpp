/*
 * Merges fetched records into the store's tables and hands the tables back out as a snapshot. Kits
 * go through `mergeKit`, which picks `updateKit` or `insertKit`, both open to subclasses; the
 * other records share one add-or-overwrite helper. Links look up their ends in the tables as they
 * arrive, so the kits and categories they name have to be merged before them.
 */
#include "Managers/VLDBManager.h"

#include "Misc/VLDebug.h"

void VLDBManager::updateWithResponse(const VLFetchResponse* response) {
    VL_TRACE();
    // `|=` still calls `mergeKit` once the flag is true, where `||` would skip the remaining kits.
    bool updatedAnyKit = false;
    for (const auto& [id, kit] : response->kits)
        updatedAnyKit |= mergeKit(kit);
    // An override runs before this response's categories, links and time stamp are in.
    if (updatedAnyKit)
        didUpdateKits();
    for (const auto& [id, category] : response->categories)
        addOrUpdateCategory(category);

    // The links come last, so that they resolve to the stored records.
    for (const auto& [id, link] : response->kitCategories)
        addOrUpdateKitCategory(link);
    for (const auto& [id, link] : response->groupCategories)
        addOrUpdateGroupCategory(link);
    fetchTimestamp_ = response->fetchTimestamp;
}

void VLDBManager::save(VLFetchResponse& response) const {
    response.kits = kits_;
    response.categories = categories_;
    response.kitCategories = kitCategories_;
    response.groupCategories = groupCategories_;
    response.fetchTimestamp = fetchTimestamp_;
}

void VLDBManager::addOrUpdateKit(VLKit* kit) {
    if (mergeKit(kit))
        didUpdateKits();
}

bool VLDBManager::mergeKit(VLKit* kit) {
    // Any merge may add or rename a kit, so the name index is dropped up front.
    namesIndexed_ = false;
    if (VLKit* stored = getKit(kit->getId())) {
        updateKit(stored, kit);
        return true;
    }
    if (!kit->isDeleted())
        insertKit(kit);
    return false;
}

void VLDBManager::updateKit(VLKit* stored, const VLKit* incoming) {
    stored->setName(incoming->getName());
    stored->setAuthorName(incoming->getAuthorName());
    stored->setMusicName(incoming->getMusicName());
    stored->setIsDeleted(incoming->isDeleted());
}

void VLDBManager::insertKit(VLKit* kit) {
    kits_[kit->getId()] = kit;
}

namespace {

// For records all of whose fields come from the server.
template <class Record>
void addOrOverwrite(VLTable<Record>& table, Record* record) {
    // `try_emplace` leaves an existing entry alone, so the stored object is overwritten in place
    // and pointers to it stay valid.
    const auto [entry, added] = table.try_emplace(record->getId(), record);
    if (!added)
        *entry->second = *record;
}

} // namespace

void VLDBManager::addOrUpdateCategory(VLCategory* category) {
    addOrOverwrite(categories_, category);
}

void VLDBManager::addOrUpdateGroupCategory(VLGroupCategory* link) {
    // An unknown id resolves to null and the link is stored all the same; `getCategories` skips
    // it.
    link->setGroup(getCategory(link->getGroupId()));
    link->setCategory(getCategory(link->getCategoryId()));
    addOrOverwrite(groupCategories_, link);
}

void VLDBManager::addOrUpdateKitCategory(VLKitCategory* link) {
    link->setKit(getKit(link->getKitId()));
    link->setCategory(getCategory(link->getCategoryId()));
    addOrOverwrite(kitCategories_, link);
}
