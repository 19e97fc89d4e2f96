#pragma once

#include "package/Element.h"

#include <set>

namespace ui {

/// Names an item by its package's folder, which ends in "/", and its file name without ".xml".
struct ItemPath {
    std::string folder;
    std::string item;

    std::string url() const;
};

/// Knows where packages are, counts their uses, and keeps the items that have been read.
class ItemStore {
public:
    struct Loaded {
        std::string folder;
        int uses = 0;
    };

    static ItemStore& shared();
    /// The last step of a path.
    static std::string nameOf(std::string_view path);
    /// Splits "ui://Package/item" into its two names. Whatever stands before the "//" is ignored.
    static std::pair<std::string, std::string> splitUrl(std::string_view url);

    /// The folder of a loaded package, else of one beside `neighbour`, else of a shipped one. Empty when there is none.
    std::string folderOf(const std::string& package, const std::string& neighbour = {}) const;
    /// Empty when there is no such item.
    std::string fileOf(const ItemPath& path) const;
    /// Null when there is no such item. Throws `PackageError` for a faulty one, and `std::invalid_argument` for one
    /// that is asked for while it is being read.
    std::shared_ptr<const Element> find(const ItemPath& path);
    void forgetItems(const std::string& folder);

    const std::string& getBranch() const { return branch_; }
    void setBranch(const std::string& branch);

    /// By name.
    std::map<std::string, Loaded> loaded;

private:
    std::map<std::string, std::map<std::string, std::shared_ptr<const Element>>> items_;
    std::set<std::string> beingRead_;
    mutable std::map<std::string, std::string> shippedFolders_;
    std::string branch_;
};

} // namespace ui
