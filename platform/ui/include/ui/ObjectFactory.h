#pragma once

#include <functional>
#include <string>

namespace ui {

class Component;
class Loader;
class TextInput;

/// Decides which classes packages are built from. A binding lasts until it is replaced; an empty factory removes it.
/// Factories return a new, initialised, autoreleased object, as `engine::create` does.
class ObjectFactory {
public:
    /// Every object made from the item, at any depth, comes from `factory`; the package then fills it and calls its
    /// `onConstruct`. The URL is "ui://Package/item"; only what follows the "//" counts.
    static void setPackageItemExtension(const std::string& url, std::function<Component*()> factory);
    static void setLoaderExtension(std::function<Loader*()> factory);
    static void setTextInputExtension(std::function<TextInput*()> factory);

private:
    friend class Builder;

    /// Null when the item is not bound.
    static Component* createBound(const std::string& url);
    static Loader* createLoader();
    static TextInput* createTextInput();
};

} // namespace ui
