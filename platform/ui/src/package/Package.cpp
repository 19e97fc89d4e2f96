/*
 * Offers packages to callers by name, path or URL on top of `ItemStore`, which holds the state.
 * Adding and removing are counted, and the last removal drops the package's cached items. Objects
 * are built from elements by a new `Builder` and handed out autoreleased, so a caller that keeps
 * one must retain it.
 */
#include "ui/Package.h"

#include "engine/FileUtils.h"
#include "package/Builder.h"
#include "package/ItemStore.h"

namespace ui {
namespace {

constexpr std::string_view Extension = ".xml";

Object* build(const ItemPath& path) {
    const std::shared_ptr<const Element> element = ItemStore::shared().find(path);
    return element ? engine::autoreleased(Builder().build(element)) : nullptr;
}

} // namespace

bool Package::exists(const std::string& path) {
    return !path.empty() && engine::FileUtils::shared()->isDirectoryExist(path);
}

// A bare name equals its own last step and is looked up among the known packages; anything else
// must be an existing folder. When the name is already loaded, only the count rises and the first
// folder stays.
bool Package::add(const std::string& path) {
    auto& loaded = ItemStore::shared().loaded;
    const std::string name = ItemStore::nameOf(path);
    if (!loaded.contains(name)) {
        const std::string folder = name == path   ? ItemStore::shared().folderOf(name)
                                   : exists(path) ? engine::FileUtils::shared()->fullPathForFilename(path)
                                                  : std::string();
        if (folder.empty())
            return false;
        loaded[name].folder = folder.ends_with('/') ? folder : folder + "/";
    }
    ++loaded[name].uses;
    return true;
}

void Package::remove(const std::string& nameOrPath) {
    ItemStore& store = ItemStore::shared();
    const auto found = store.loaded.find(ItemStore::nameOf(nameOrPath));
    // The count goes down within this test; a package with 2 uses stops here with 1 left.
    if (found == store.loaded.end() || --found->second.uses > 0)
        return;
    // This comes before the erase, since the folder's name is stored in the entry.
    store.forgetItems(found->second.folder);
    store.loaded.erase(found);
}

int Package::getUseCount(const std::string& nameOrPath) {
    const auto& loaded = ItemStore::shared().loaded;
    const auto found = loaded.find(ItemStore::nameOf(nameOrPath));
    return found == loaded.end() ? 0 : found->second.uses;
}

std::vector<std::string> Package::getItemNames(const std::string& package) {
    const std::string folder = ItemStore::shared().folderOf(package);
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    for (const std::string& file : engine::FileUtils::shared()->listFiles(folder)) {
        if (file.ends_with(Extension))
            names.push_back(ItemStore::nameOf(file.substr(0, file.size() - Extension.size())));
    }
    return names;
}

Object* Package::createObject(const std::string& package, const std::string& item) {
    // Unlike a URL, which also finds packages that are not loaded, this needs the package to have
    // been added.
    const auto& loaded = ItemStore::shared().loaded;
    const auto found = loaded.find(package);
    return found == loaded.end() ? nullptr : build({found->second.folder, item});
}

Object* Package::createObjectFromUrl(const std::string& url) {
    const auto [package, item] = ItemStore::splitUrl(url);
    // A package that is not found gives an empty folder, for which the store has no item, so the
    // result is null.
    return build({ItemStore::shared().folderOf(package), item});
}

void Package::setAttribute(Object& object, const std::string& name, const std::string& value) {
    const Property* property = Property::find(name);
    if (!property)
        throw PackageError("there is no attribute '" + name + "'");
    try {
        property->apply(object, property->parse(value));
    } catch (const std::invalid_argument& error) {
        throw PackageError(name + ": " + error.what());
    }
}

void Package::setBranch(const std::string& branch) {
    ItemStore::shared().setBranch(branch);
}

const std::string& Package::getBranch() {
    return ItemStore::shared().getBranch();
}

} // namespace ui
