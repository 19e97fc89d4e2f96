#pragma once

#include "package/ItemStore.h"
#include "package/Theme.h"
#include "package/XmlFile.h"

namespace ui {

/// Reads one item file, and the items that it uses. Every mistake is thrown as a `PackageError`.
class ItemReader {
public:
    ItemReader(ItemPath path, const std::string& file);

    std::shared_ptr<const Element> read();

private:
    std::shared_ptr<Element> readElement(pugi::xml_node node);
    std::shared_ptr<Element> startElement(pugi::xml_node node);
    void readChild(Element& parent, pugi::xml_node node);
    void checkSiblings(const Element& element, const std::vector<std::shared_ptr<const Element>>& siblings) const;
    ItemPath pathOf(pugi::xml_node node, const std::string& reference) const;

    /// The node's styles and then its own attributes, but for the space-separated `others`.
    Settings readSettings(pugi::xml_node node, unsigned kind, std::string_view others) const;
    Settings parseSettings(pugi::xml_node node, unsigned kind, const Attributes& attributes) const;
    const Property& propertyOf(pugi::xml_node node, unsigned kind, const std::string& name) const;

    Element::Tests readTests(pugi::xml_node node, const char* attribute, bool ownFirst) const;
    Element::Pages readController(pugi::xml_node node) const;
    Element::When readWhen(pugi::xml_node node, unsigned kind) const;
    Element::Animation readTransition(pugi::xml_node node) const;
    void readTrack(pugi::xml_node node, Element::Animation& animation) const;

    ItemPath path_;
    XmlFile file_;
};

} // namespace ui
