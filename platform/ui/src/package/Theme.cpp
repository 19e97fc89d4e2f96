/*
 * Reads the theme's colours, fonts, icons, styles and element defaults into maps keyed by name,
 * which the finders then search. The whole file is read in the constructor, at the first call of
 * `shared`, and an unknown element makes it fail.
 */
#include "package/Theme.h"

#include "engine/FileUtils.h"
#include "engine/Font.h"
#include "package/Value.h"
#include "package/XmlFile.h"

#include <sstream>

namespace ui {
namespace {

Attributes attributesBut(pugi::xml_node node, std::string_view key) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // The key is a `string_view`, so this compares the characters and not the pointers.
        if (attribute.name() != key)
            attributes.emplace_back(attribute.name(), attribute.value());
    }
    return attributes;
}

} // namespace

Theme& Theme::shared() {
    // If the constructor throws, the object does not count as made, and the next call reads the
    // file again.
    static Theme theme;
    return theme;
}

Theme::Theme() {
    const XmlFile file("fairy/theme.xml");
    for (const pugi::xml_node node : file.root().children()) {
        const std::string kind = node.name();
        if (kind == "color") {
            // Uses `hexColor` because `parse::color` would call `shared()` while the theme is
            // still being made. One theme colour therefore cannot name another. A repeated name
            // keeps the later value.
            colors_[file.required(node, "name")] =
                file.at(node, [&] { return parse::hexColor(file.required(node, "value")); });
        } else if (kind == "font") {
            fonts[file.required(node, "name")] = file.required(node, "file");
        } else if (kind == "icons") {
            iconFont_ = engine::Font::get(file.required(node, "file"));
            readIconNames(file.required(node, "names"));
        } else if (kind == "style") {
            styles_[file.required(node, "name")] = attributesBut(node, "name");
        } else if (kind == "default") {
            defaults_[file.required(node, "for")] = attributesBut(node, "for");
        } else {
            file.fail(node, "a theme has no <" + kind + ">");
        }
    }
}

void Theme::readIconNames(const std::string& path) {
    std::istringstream table(engine::FileUtils::shared()->readFile(path).value_or(""));
    std::string name;
    // Each entry is a name and a hexadecimal code. Reading stops at the first entry that does not
    // fit, and a file that cannot be read leaves no icons.
    for (std::uint32_t code = 0; table >> name >> std::hex >> code;)
        icons_[name] = code;
}

std::optional<engine::Color4> Theme::findColor(const std::string& name) const {
    const auto found = colors_.find(name);
    return found == colors_.end() ? std::nullopt : std::optional(found->second);
}

const Attributes* Theme::findStyle(const std::string& name) const {
    const auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

Attributes Theme::getDefaults(const std::string& element) const {
    const auto found = defaults_.find(element);
    return found == defaults_.end() ? Attributes() : found->second;
}

char32_t Theme::findIcon(const std::string& name) const {
    const auto found = icons_.find(name);
    return found == icons_.end() ? 0 : found->second;
}

} // namespace ui
