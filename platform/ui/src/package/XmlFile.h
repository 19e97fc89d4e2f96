#pragma once

#include "ui/Package.h"

#include <pugixml.hpp>

namespace ui {

/// A parsed XML asset that can say on which line something is wrong.
class XmlFile {
public:
    /// Throws `PackageError` when the file cannot be read or is not well-formed.
    explicit XmlFile(std::string path);

    pugi::xml_node root() const { return document_.document_element(); }
    /// "file:line".
    std::string placeOf(pugi::xml_node node) const { return placeOf(node.offset_debug()); }
    [[noreturn]] void fail(pugi::xml_node node, const std::string& what) const;
    std::string required(pugi::xml_node node, const char* attribute) const;
    /// Fails for an attribute that is not among the space-separated names.
    void allowOnly(pugi::xml_node node, std::string_view names) const;

    /// Runs `read`, turning a value that it rejects into a mistake at `node`.
    template <typename Read>
    auto at(pugi::xml_node node, Read read) const {
        try {
            return read();
        } catch (const std::invalid_argument& error) {
            fail(node, error.what());
        }
    }

private:
    std::string placeOf(std::ptrdiff_t offset) const;

    std::string path_;
    std::string text_;
    pugi::xml_document document_;
};

} // namespace ui
