/*
 * Converts user kits between JSON and VLUserKit objects. The base class handles the shared fields,
 * partly under key names taken from the params, so init must run before anything is parsed or
 * written. The list reader and the base parse work through virtual methods, so a derived parser
 * chooses the kit's class and can add fields without changing either.
 */
#include "Models/Parsers/VLUserKitJsonParser.h"

#include "Misc/VLColor.h"
#include "Misc/VLJson.h"

VLUserKit* VLUserKitJsonParser::parse(const rapidjson::Value& value) const {
    VLUserKit* kit = createObject();
    kit->setId(VLJson::getString(value, params_.idKey));
    kit->setName(VLJson::getString(value, "name"));
    kit->setDownloads(VLJson::getInt(value, "downloads"));
    kit->setShortId(VLJson::getString(value, "shortId"));
    kit->setMusicName(VLJson::getString(value, params_.musicKey));
    kit->setAuthorName(VLJson::getString(value, params_.authorKey));
    return kit;
}

rapidjson::Value VLUserKitJsonParser::toJson(const VLUserKit* kit, rapidjson::Document& document) const {
    auto value = VLJson::object();
    VLJson::set(document, value, "name", kit->getName());
    VLJson::set(document, value, "downloads", kit->getDownloads());
    VLJson::set(document, value, params_.idKey, kit->getId());
    VLJson::set(document, value, "shortId", kit->getShortId());
    VLJson::set(document, value, params_.musicKey, kit->getMusicName());
    VLJson::set(document, value, params_.authorKey, kit->getAuthorName());
    return value;
}

VLUserKitList VLUserKitJsonParser::parseList(const rapidjson::Value& array) const {
    VLUserKitList kits;
    if (array.IsArray()) {
        for (const auto& element : array.GetArray()) {
            // The call is virtual, so a KRV parser also reads each kit's colour here. The list's
            // RefPtr keeps the autoreleased kit alive.
            if (element.IsObject())
                kits.emplace_back(parse(element));
        }
    }
    return kits;
}

VLUserKit* KRVUserKitJsonParser::parse(const rapidjson::Value& value) const {
    // The qualified name is needed: a plain parse(value) would call this override again without
    // end.
    VLUserKit* kit = VLUserKitJsonParser::parse(value);
    kit->setColor(VLColor::parse3B(VLJson::getString(value, "color")));
    return kit;
}

rapidjson::Value KRVUserKitJsonParser::toJson(const VLUserKit* kit, rapidjson::Document& document) const {
    auto value = VLUserKitJsonParser::toJson(kit, document);
    VLJson::set(document, value, "color", VLColor::toString(kit->getColor()));
    return value;
}

VLUserKit* KRVUserKitJsonParser::createObject() const {
    return engine::create<VLUserKit>();
}
