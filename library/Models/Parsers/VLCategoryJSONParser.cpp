/*
 * Converts one category record to and from JSON. Reading and writing mirror each other: both pick
 * the key of the referenced id by the category's type, so the two chains of branches must change
 * together. The kit reference goes through a pair of virtual methods, which lets a subclass store
 * that id in another form, while the other references are plain strings. The keys held in the
 * params can differ between documents; the rest are fixed here.
 */
#include "Models/Parsers/VLCategoryJSONParser.h"

#include "Misc/VLJson.h"

using Type = VLCategory::Type;

namespace {

// Compares the code with each known value instead of casting it, so that no `Type` outside the
// enum gets in: 103 gives `Url`, while 0, 1 or 7 gives `Default`. An unknown code is not kept, so
// a category read with 7 is written back with 1.
Type parseType(int code) {
    for (Type type :
         {Type::Layout2, Type::Layout3, Type::Layout4, Type::Layout100, Type::Kit, Type::Category, Type::Url}) {
        if (static_cast<int>(type) == code)
            return type;
    }
    return Type::Default;
}

} // namespace

VLCategory* VLCategoryJSONParser::parse(const rapidjson::Value& value) const {
    auto* category = engine::create<VLCategory>();
    category->setId(VLJson::getString(value, "id"));
    category->setName(VLJson::getString(value, "name"));

    // The type comes first because it decides which key holds the referenced id. With 102 only the
    // category key is read; a layout code reads none, and the id stays empty.
    const Type type = parseType(VLJson::getInt(value, "type"));
    category->setType(type);
    if (type == Type::Kit)
        category->setReferencedId(parseReferencedKitId(value));
    else if (type == Type::Category)
        category->setReferencedId(VLJson::getString(value, params_.referencedCategoryKey));
    else if (type == Type::Url)
        category->setReferencedId(VLJson::getString(value, params_.referencedUrlKey));

    category->setShowInFeed(VLJson::getBool(value, "showInFeed"));
    category->setOrder(VLJson::getInt(value, "order"));
    category->setURLThumb(VLJson::getString(value, params_.thumbKey));
    category->setURLBackground(VLJson::getString(value, params_.backgroundKey));
    category->setIsAcendingOrder(VLJson::getBool(value, "sortAscending"));
    category->setIsDeleted(VLJson::getBool(value, params_.deletedKey));
    return category;
}

rapidjson::Value VLCategoryJSONParser::toJson(const VLCategory* category, rapidjson::Document& document) const {
    auto value = VLJson::object();
    VLJson::set(document, value, "id", category->getId());
    VLJson::set(document, value, "name", category->getName());
    VLJson::set(document, value, "showInFeed", category->getShowInFeed());
    VLJson::set(document, value, "order", category->getOrder());
    VLJson::set(document, value, params_.thumbKey, category->getURLThumb());
    VLJson::set(document, value, params_.backgroundKey, category->getURLBackground());
    VLJson::set(document, value, "sortAscending", category->getIsAcendingOrder());

    const Type type = category->getType();
    VLJson::set(document, value, "type", static_cast<int>(type));
    if (type == Type::Kit)
        setReferencedKitId(category, document, value);
    else if (type == Type::Category)
        VLJson::set(document, value, params_.referencedCategoryKey, category->getReferencedId());
    else if (type == Type::Url)
        VLJson::set(document, value, params_.referencedUrlKey, category->getReferencedId());
    return value;
}

std::string VLCategoryJSONParser::parseReferencedKitId(const rapidjson::Value& value) const {
    return VLJson::getString(value, params_.referencedKitKey);
}

void VLCategoryJSONParser::setReferencedKitId(const VLCategory* category, rapidjson::Document& document,
                                              rapidjson::Value& value) const {
    VLJson::set(document, value, params_.referencedKitKey, category->getReferencedId());
}
