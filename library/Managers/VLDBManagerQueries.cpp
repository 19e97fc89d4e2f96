/*
 * Answers the store's lookups, lists and searches by scanning its tables on each call. Lists that
 * need an order first select the link or category records and sort those, then follow them to the
 * results. Only the search for elder namesakes keeps state: an index by name that is built on
 * demand and lasts until the next merge.
 */
#include "Managers/VLAppManager.h"
#include "Managers/VLDBManager.h"
#include "Managers/VLPathResolver.h"
#include "Misc/VLString.h"

#include <juce_core/juce_core.h>

#include <algorithm>

namespace {

// Ids break ties, so that a shelf looks the same at every start.
template <class Record>
void sortByOrder(std::vector<engine::RefPtr<Record>>& records, bool ascending) {
    // Orders 2, 1, 1 with ids "a", "c", "b" come out as "b", "c", "a".
    const auto comesFirst = [](const Record* a, const Record* b) {
        return a->getOrder() != b->getOrder() ? a->getOrder() < b->getOrder() : a->getId() < b->getId();
    };
    std::sort(records.begin(), records.end(), comesFirst);
    // Reversing the finished list turns the ties round too, so descending is the exact mirror of
    // ascending.
    if (!ascending)
        std::reverse(records.begin(), records.end());
}

// Only the kit's texts are lowercased here; the caller must have lowercased the query, or its
// capitals would never match.
bool matches(const VLKit& kit, const std::string& lowercasedQuery) {
    const auto occursIn = [&](const std::string& text) {
        return VLString::contains(VLString::lowercased(text), lowercasedQuery);
    };
    return occursIn(kit.getName()) || occursIn(kit.getAuthorName()) || occursIn(kit.getMusicName());
}

int64_t getFolderCreationTime(const VLKit* kit) {
    const std::string folder = VLAppManager::shared()->getPathResolver()->getKitPath(kit);
    return juce::File(juce::String::fromUTF8(folder.c_str())).getCreationTime().toMilliseconds();
}

/// Some file systems ignore letter case.
std::string foldCase(std::string name) {
    // Only the bytes of a to z change, so the bytes of multi-byte UTF-8 letters pass through
    // untouched and the locale plays no part.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return name;
}

// Compares ids as numbers first: "9" comes before "10", though as text "10" is lower. The text
// decides only between equal numbers, which keeps the order strict.
bool comesFirst(const VLKit& kit, const VLKit& other) {
    const int64_t number = VLString::getLong(kit.getId());
    const int64_t otherNumber = VLString::getLong(other.getId());
    return number != otherNumber ? number < otherNumber : kit.getId() < other.getId();
}

} // namespace

VLKit* VLDBManager::getKit(const std::string& id) const {
    return findRecord(kits_, id);
}

bool VLDBManager::hasElderNamesake(const VLKit* kit) const {
    // `exchange` marks the index as made and returns the old state, so the table is scanned only
    // on the first call after a merge.
    if (!std::exchange(namesIndexed_, true)) {
        firstKitByName_.clear();
        for (const auto& [id, stored] : kits_) {
            // A name seen for the first time gets a null entry, which the test below fills with
            // the current kit.
            const VLKit*& first = firstKitByName_[foldCase(stored->getName())];
            if (!first || comesFirst(*stored, *first))
                first = stored;
        }
    }
    const auto first = firstKitByName_.find(foldCase(kit->getName()));
    // A kit never comes before itself, so the holder of the first id gets false. With ids 3, 5 and
    // 8 under one name, 5 and 8 get true.
    return first != firstKitByName_.end() && comesFirst(*first->second, *kit);
}

VLKitList VLDBManager::getKits() const {
    return selectRecords(kits_, [](const VLKit& kit) { return !kit.isDeleted(); });
}

VLKitList VLDBManager::getKits(const VLCategory* category) const {
    if (!category)
        return {};
    // Comparing pointers is enough, because links hold the stored category and stored records keep
    // their identity. Links whose kit was unknown when they were merged hold null and drop out
    // here.
    auto links = selectRecords(kitCategories_, [&](const VLKitCategory& link) {
        return link.getCategory() == category && !link.getIsDeleted() && link.getKit() && !link.getKit()->isDeleted();
    });
    sortByOrder(links, category->getIsAcendingOrder());

    VLKitList kits;
    for (const auto& link : links)
        kits.emplace_back(link->getKit());
    return kits;
}

VLKitList VLDBManager::getDownloadedKits() const {
    // Each folder's time is read once, before sorting, so that the comparisons don't go to the
    // file system and can't see a time change midway.
    std::vector<std::pair<int64_t, VLKit*>> dated;
    for (const auto& [id, kit] : kits_) {
        if (kit->isDownloaded())
            dated.emplace_back(getFolderCreationTime(kit), kit);
    }
    // Stable, so kits with equal times keep their table order.
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    VLKitList kits;
    for (const auto& [time, kit] : dated)
        kits.emplace_back(kit);
    return kits;
}

VLKitList VLDBManager::filter(const std::string& query) const {
    if (query.empty())
        return getKits();
    const std::string wanted = VLString::lowercased(query);
    return selectRecords(kits_, [&](const VLKit& kit) { return matches(kit, wanted); });
}

VLKitList VLDBManager::filterDownloaded(const std::string& query) const {
    const std::string wanted = VLString::lowercased(query);
    VLKitList kits = getDownloadedKits();
    // Erasing keeps the order of the rest, so the result is still newest first.
    std::erase_if(kits, [&](const VLKit* kit) { return !matches(*kit, wanted); });
    return kits;
}

VLCategory* VLDBManager::getCategory(const std::string& id) const {
    return findRecord(categories_, id);
}

VLCategory* VLDBManager::getCategoryByName(const std::string& name) const {
    const std::string wanted = VLString::uppercased(name);
    // Should several categories share the name, the first in table order wins.
    for (const auto& [id, category] : categories_) {
        if (category->getName() == wanted)
            return category;
    }
    return nullptr;
}

VLCategoryList VLDBManager::getFeedCategories() const {
    auto feed = selectRecords(categories_, [](const VLCategory& category) { return category.getShowInFeed(); });
    sortByOrder(feed, true);
    return feed;
}

VLCategoryList VLDBManager::getCategories(const VLCategory* parent) const {
    if (!parent)
        return {};
    // The same rules as for a category's kits, except that the child's own deleted state is not
    // looked at, only the link's.
    auto links = selectRecords(groupCategories_, [&](const VLGroupCategory& link) {
        return link.getGroup() == parent && !link.getIsDeleted() && link.getCategory();
    });
    sortByOrder(links, parent->getIsAcendingOrder());

    VLCategoryList children;
    for (const auto& link : links)
        children.emplace_back(link->getCategory());
    return children;
}
