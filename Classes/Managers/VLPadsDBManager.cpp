/*
 * Selects favourites and user kits from tables in memory, and merges incoming data into the
 * records already there. User kits have a table of their own, keyed by id, apart from the
 * catalogue kits of the base class. A merge copies fields into the stored object and does not
 * replace it, so pointers to that object stay current.
 */
#include "Managers/VLPadsDBManager.h"

VLKitList VLPadsDBManager::getFavoriteKits() const {
    return selectRecords(getKitsTable(),
                         [](const VLKit& kit) { return static_cast<const VLPadsKit&>(kit).isFavorite(); });
}

VLUserKitList VLPadsDBManager::getUserKits() const {
    return selectRecords(userKits_, [](const VLUserKit&) { return true; });
}

VLUserKit* VLPadsDBManager::getUserKit(const std::string& id) const {
    return findRecord(userKits_, id);
}

void VLPadsDBManager::addOrUpdateUserKit(VLUserKit* kit) {
    VLUserKit* stored = getUserKit(kit->getId());
    if (!stored) {
        userKits_[kit->getId()] = kit;
        return;
    }
    stored->setName(kit->getName());
    stored->setShortId(kit->getShortId());
    stored->setAuthorName(kit->getAuthorName());
    stored->setMusicName(kit->getMusicName());
    stored->setDownloads(kit->getDownloads());
    stored->setColor(kit->getColor());
}

void VLPadsDBManager::deleteUserKit(const VLUserKit* kit) {
    // By position: the id belongs to the kit, whose last reference may be the table's.
    if (const auto entry = userKits_.find(kit->getId()); entry != userKits_.end())
        userKits_.erase(entry);
}

// The base class merges the common fields first. The casts are unchecked, so both kits must be
// `VLPadsKit`s.
void VLPadsDBManager::updateKit(VLKit* stored, const VLKit* incoming) {
    VLDBManager::updateKit(stored, incoming);
    auto& to = static_cast<VLPadsKit&>(*stored);
    const auto& from = static_cast<const VLPadsKit&>(*incoming);
    to.setTutorialUpdateTime(from.getTutorialUpdateTime());
    to.setYoutubeUrl(from.getYoutubeUrl());
    to.setChinaVideoUrl(from.getChinaVideoUrl());
}
