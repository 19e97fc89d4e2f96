#pragma once

#include "Models/VLFetchResponse.h"

#include <cstdint>
#include <string>
#include <unordered_map>

/// The catalogue in memory: kits, categories and the links between them. A stored record keeps its
/// identity for the life of the store; a merge copies fields into it and never removes it.
/// Engine thread only.
class VLDBManager : public engine::Ref {
public:
    /// Null when unknown. Finds deleted kits too.
    VLKit* getKit(const std::string& id) const;
    /// Every kit that is not deleted, in table order.
    VLKitList getKits() const;
    /// The category's kits that are not deleted, in the category's order.
    VLKitList getKits(const VLCategory* category) const;
    /// The kits on disk, deleted ones included, newest folder first.
    VLKitList getDownloadedKits() const;

    /// The kits whose name, author or music name contains `query`, in any letter case, deleted ones
    /// included. An empty query gives `getKits()`.
    VLKitList filter(const std::string& query) const;
    /// The same search among `getDownloadedKits()`.
    VLKitList filterDownloaded(const std::string& query) const;

    /// Null when unknown.
    VLCategory* getCategory(const std::string& id) const;
    /// The category whose stored name is the upper-case form of `name`, or null.
    VLCategory* getCategoryByName(const std::string& name) const;
    /// The categories of the feed, by ascending order.
    VLCategoryList getFeedCategories() const;
    /// The categories grouped under `parent`, in the parent's order.
    VLCategoryList getCategories(const VLCategory* parent) const;

    /// Whether a kit of the store has the name of `kit`, in any letter case of a to z, deleted ones included, and an
    /// id that comes first: a lower number, or the same number and a lower text. A name given to a stored kit other
    /// than by a merge is not seen.
    bool hasElderNamesake(const VLKit* kit) const;

    const VLTable<VLKit>& getKitsTable() const { return kits_; }
    const VLTable<VLCategory>& getCategoriesTable() const { return categories_; }
    const VLTable<VLGroupCategory>& getGroupCategoriesTable() const { return groupCategories_; }
    const VLTable<VLKitCategory>& getKitCategoriesTable() const { return kitCategories_; }

    int64_t getFetchTimestamp() const { return fetchTimestamp_; }
    void setFetchTimestamp(int64_t timestamp) { fetchTimestamp_ = timestamp; }

    /// A kit that is new and already deleted is ignored.
    void addOrUpdateKit(VLKit* kit);
    void addOrUpdateCategory(VLCategory* category);
    void addOrUpdateGroupCategory(VLGroupCategory* link);
    void addOrUpdateKitCategory(VLKitCategory* link);

    /// Merges a whole snapshot and takes over its time stamp.
    void updateWithResponse(const VLFetchResponse* response);
    /// Makes `response` a snapshot of the store, sharing its records.
    void save(VLFetchResponse& response) const;

protected:
    virtual void updateKit(VLKit* stored, const VLKit* incoming);
    virtual void insertKit(VLKit* kit);
    /// Runs once after each merge that updated any stored kit, however many it updated.
    virtual void didUpdateKits() {}

private:
    /// True when a stored kit was updated.
    bool mergeKit(VLKit* kit);

    int64_t fetchTimestamp_ = 0;
    VLTable<VLKit> kits_;
    /// The kit whose id comes first, by its name in upper case; made again when asked for after a merge.
    mutable std::unordered_map<std::string, const VLKit*> firstKitByName_;
    mutable bool namesIndexed_ = false;
    VLTable<VLCategory> categories_;
    VLTable<VLGroupCategory> groupCategories_;
    VLTable<VLKitCategory> kitCategories_;
};
