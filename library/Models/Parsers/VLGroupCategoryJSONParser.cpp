/*
 * Converts the link between a category and its group to and from JSON. Only ids are read here; the
 * pointers to the records themselves stay null until something else resolves them.
 */
#include "Models/Parsers/VLGroupCategoryJSONParser.h"

#include "Misc/VLJson.h"

VLGroupCategory* VLGroupCategoryJSONParser::parse(const rapidjson::Value& value) const {
    auto* link = engine::create<VLGroupCategory>();
    link->setId(VLJson::getString(value, "id"));
    link->setGroupId(VLJson::getString(value, "groupId"));
    link->setCategoryId(VLJson::getString(value, "categoryId"));
    link->setOrder(VLJson::getInt(value, "order"));
    link->setIsDeleted(VLJson::getBool(value, params_.deletedKey));
    return link;
}

rapidjson::Value VLGroupCategoryJSONParser::toJson(const VLGroupCategory* link, rapidjson::Document& document) const {
    // Uses the same literal keys as `parse`; a change to one side alone would lose that value on
    // the next read.
    auto value = VLJson::object();
    VLJson::set(document, value, "id", link->getId());
    VLJson::set(document, value, "groupId", link->getGroupId());
    VLJson::set(document, value, "categoryId", link->getCategoryId());
    VLJson::set(document, value, "order", link->getOrder());
    return value;
}
