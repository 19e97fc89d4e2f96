/*
 * Finds the folder and file of an item, has `ItemReader` read it, and hands out the cached result
 * from then on. Reading an item that uses others comes back into `find`, and `beingRead_` stops a
 * circle of such uses. The cache is keyed by folder, so a package's items can be dropped together.
 */
#include "package/ItemStore.h"

#include "engine/FileUtils.h"
#include "package/ItemReader.h"

namespace ui {

std::string ItemPath::url() const {
    return "ui://" + ItemStore::nameOf(folder) + "/" + item;
}

ItemStore& ItemStore::shared() {
    // Never destroyed, since scenes may still remove their packages while the process exits.
    static auto& store = *new ItemStore;
    return store;
}

std::string ItemStore::nameOf(std::string_view path) {
    // `ui/Common/` gives `Common`: trailing slashes go first, or the last step would be empty.
    path = path.substr(0, path.find_last_not_of('/') + 1);
    return std::string(path.substr(path.rfind('/') + 1));
}

std::pair<std::string, std::string> ItemStore::splitUrl(std::string_view url) {
    const std::size_t start = url.find("//");
    const std::size_t slash = start == std::string_view::npos ? start : url.find('/', start + 2);
    if (slash == std::string_view::npos)
        return {};
    return {std::string(url.substr(start + 2, slash - start - 2)), std::string(url.substr(slash + 1))};
}

std::string ItemStore::folderOf(const std::string& package, const std::string& neighbour) const {
    if (const auto found = loaded.find(package); found != loaded.end())
        return found->second.folder;
    const auto* files = engine::FileUtils::shared();
    if (!neighbour.empty()) {
        // The neighbour ends in a slash: `ui/Main/` loses the 4 letters of its name and that
        // slash, and `ui/` plus `Common/` is tried.
        const std::string beside = neighbour.substr(0, neighbour.size() - nameOf(neighbour).size() - 1) + package + "/";
        if (files->isDirectoryExist(beside))
            return beside;
    }
    if (shippedFolders_.empty()) {
        // Filled on first need and then kept; when two shipped folders share a name, `emplace`
        // keeps the first one listed.
        for (const std::string& entry : files->listFilesRecursively("fairy")) {
            if (entry.ends_with(".xml")) {
                const std::string folder = entry.substr(0, entry.rfind('/') + 1);
                shippedFolders_.emplace(nameOf(folder), folder);
            }
        }
    }
    const auto found = shippedFolders_.find(package);
    return found == shippedFolders_.end() ? std::string() : found->second;
}

std::string ItemStore::fileOf(const ItemPath& path) const {
    if (path.folder.empty() || path.item.find('/') != std::string::npos)
        return {};
    const auto* files = engine::FileUtils::shared();
    const std::string branched = path.folder + branch_ + "/" + path.item + ".xml";
    if (!branch_.empty() && files->isFileExist(branched))
        return branched;
    const std::string file = path.folder + path.item + ".xml";
    return files->isFileExist(file) ? file : std::string();
}

std::shared_ptr<const Element> ItemStore::find(const ItemPath& path) {
    if (const auto known = items_[path.folder].find(path.item); known != items_[path.folder].end())
        return known->second;
    const std::string file = fileOf(path);
    if (file.empty())
        return nullptr;
    if (!beingRead_.insert(file).second)
        throw std::invalid_argument("the item '" + path.item + "' uses itself");
    // Takes the file off the list even when the reader throws, so that a later request reads it
    // again instead of reporting a circle.
    struct Reading {
        std::set<std::string>& files;
        const std::string& file;
        ~Reading() { files.erase(file); }
    } reading{beingRead_, file};

    std::shared_ptr<const Element> element = ItemReader(path, file).read();
    return items_[path.folder][path.item] = std::move(element);
}

void ItemStore::forgetItems(const std::string& folder) {
    items_.erase(folder);
}

void ItemStore::setBranch(const std::string& branch) {
    // Cached elements may come from files of the old branch, so a real change drops them all.
    if (std::exchange(branch_, branch) != branch)
        items_.clear();
}

} // namespace ui
