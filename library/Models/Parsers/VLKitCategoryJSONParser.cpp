/*
 * Converts the link between a kit and a category to and from JSON. The kit's id goes through two
 * virtual methods, so a subclass can keep it under another key or in another form without
 * rewriting the rest. The link gets ids only, and its record pointers stay null here.
 */
#include "Models/Parsers/VLKitCategoryJSONParser.h"

#include "Misc/VLJson.h"

VLKitCategory* VLKitCategoryJSONParser::parse(const rapidjson::Value& value) const {
    auto* link = engine::create<VLKitCategory>();
    link->setCategoryId(VLJson::getString(value, "categoryId"));
    link->setKitId(parseKitId(value));
    link->setOrder(VLJson::getInt(value, "order"));
    link->setIsDeleted(VLJson::getBool(value, params_.deletedKey));
    link->setId(VLJson::getString(value, "id"));
    return link;
}

rapidjson::Value VLKitCategoryJSONParser::toJson(const VLKitCategory* link, rapidjson::Document& document) const {
    auto value = VLJson::object();
    VLJson::set(document, value, "id", link->getId());
    VLJson::set(document, value, "categoryId", link->getCategoryId());
    setKitId(link, document, value);
    VLJson::set(document, value, "order", link->getOrder());
    return value;
}

// Reads what `setKitId` writes; an override of one needs a matching override of the other.
std::string VLKitCategoryJSONParser::parseKitId(const rapidjson::Value& value) const {
    return VLJson::getString(value, "kitId");
}

void VLKitCategoryJSONParser::setKitId(const VLKitCategory* link, rapidjson::Document& document,
                                       rapidjson::Value& value) const {
    VLJson::set(document, value, "kitId", link->getKitId());
}
