#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

class Object;

/// A mistake in a package. The text is "file:line: what is wrong".
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The loaded packages. A package is an asset folder with one XML file an item, and is named after the folder;
/// docs/ui-packages.md explains the format. Items that an item uses are found without their package being added.
class Package {
public:
    /// Whether there is a package at a path such as "fairy/krv/MenuNew".
    static bool exists(const std::string& path);
    /// Loads the package, or counts one more use of the loaded package of that name. False when there is neither.
    /// A bare name stands for the shipped package of that name.
    static bool add(const std::string& path);
    /// Undoes one `add`; the last unloads the package. Objects made from it live on. An unknown one is ignored.
    static void remove(const std::string& nameOrPath);
    /// 0 when it is not loaded.
    static int getUseCount(const std::string& nameOrPath);
    static std::vector<std::string> getItemNames(const std::string& package);

    /// Autoreleased. Null when the package is not loaded or has no such item; throws `PackageError` for a faulty item.
    static Object* createObject(const std::string& package, const std::string& item);
    /// For "ui://Package/item". The package need not have been added when it is a shipped one.
    static Object* createObjectFromUrl(const std::string& url);

    /// Sets an attribute as a package would. Throws `PackageError` for an unknown attribute or a faulty value.
    static void setAttribute(Object& object, const std::string& name, const std::string& value);

    /// From now on an item's file in the package's subfolder of this name is preferred. Empty by default.
    static void setBranch(const std::string& branch);
    static const std::string& getBranch();
};

} // namespace ui
