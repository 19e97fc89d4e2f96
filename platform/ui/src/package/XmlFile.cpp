/*
 * Loads an XML file and turns mistakes in it into `PackageError`s that start with the path and the
 * line. The constructor reads and parses, and the later checks all report through `fail`.
 */
#include "package/XmlFile.h"

#include "engine/FileUtils.h"
#include "package/Value.h"

namespace ui {

XmlFile::XmlFile(std::string path) : path_(std::move(path)) {
    std::optional<std::string> text = engine::FileUtils::shared()->readFile(path_);
    if (!text)
        throw PackageError(path_ + ": the file cannot be read");
    // The text is kept beside the document because `placeOf` counts its line feeds for every later
    // message.
    text_ = std::move(*text);
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result)
        throw PackageError(placeOf(result.offset) + ": " + result.description());
}

std::string XmlFile::placeOf(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return path_ + ":" + std::to_string(std::count(text_.begin(), end, '\n') + 1);
}

void XmlFile::fail(pugi::xml_node node, const std::string& what) const {
    throw PackageError(placeOf(node) + ": " + what);
}

std::string XmlFile::required(pugi::xml_node node, const char* attribute) const {
    if (!node.attribute(attribute))
        fail(node, std::string("<") + node.name() + "> needs '" + attribute + "'");
    return node.attribute(attribute).value();
}

void XmlFile::allowOnly(pugi::xml_node node, std::string_view names) const {
    // The index from `choice` is dropped; what matters is that it throws for an unknown name,
    // which `at` turns into a failure at the node.
    for (const pugi::xml_attribute attribute : node.attributes())
        at(node, [&] { return parse::choice(attribute.name(), names); });
}

} // namespace ui
