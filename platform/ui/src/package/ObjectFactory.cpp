/*
 * Keeps the factories for custom objects in one process-wide table and calls them when an object
 * is made. A loader or text input falls back to the standard class, while a component without a
 * factory gives null.
 */
#include "ui/ObjectFactory.h"

#include "package/ItemStore.h"
#include "ui/Loader.h"
#include "ui/TextInput.h"

namespace ui {
namespace {

struct Bindings {
    std::map<std::pair<std::string, std::string>, std::function<Component*()>> items;
    std::function<Loader*()> loader;
    std::function<TextInput*()> textInput;
};

// Never destroyed, since a factory may hold objects that must not die after the engine.
Bindings& bindings() {
    static auto& all = *new Bindings;
    return all;
}

} // namespace

void ObjectFactory::setPackageItemExtension(const std::string& url, std::function<Component*()> factory) {
    // The key is the pair of names, so whatever stands before `//` makes no difference. A second
    // factory for the same item replaces the first.
    bindings().items[ItemStore::splitUrl(url)] = std::move(factory);
}

void ObjectFactory::setLoaderExtension(std::function<Loader*()> factory) {
    bindings().loader = std::move(factory);
}

void ObjectFactory::setTextInputExtension(std::function<TextInput*()> factory) {
    bindings().textInput = std::move(factory);
}

Component* ObjectFactory::createBound(const std::string& url) {
    const auto found = bindings().items.find(ItemStore::splitUrl(url));
    // Copied, since a factory may replace itself.
    const auto factory = found == bindings().items.end() ? nullptr : found->second;
    return factory ? factory() : nullptr;
}

Loader* ObjectFactory::createLoader() {
    // A factory may also return null to get the standard loader.
    Loader* made = bindings().loader ? bindings().loader() : nullptr;
    return made ? made : engine::create<Loader>();
}

TextInput* ObjectFactory::createTextInput() {
    TextInput* made = bindings().textInput ? bindings().textInput() : nullptr;
    return made ? made : engine::create<TextInput>();
}

} // namespace ui
