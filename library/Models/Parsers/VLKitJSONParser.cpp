/*
 * Tests kit rows and converts them to and from JSON. `parse` refuses no row, so `isKit` has to run
 * first where blank kits must stay out. The form of the id and the class of the created kit are
 * left to subclasses, and the other fields are handled here.
 */
#include "Models/Parsers/VLKitJSONParser.h"

#include "Misc/VLJson.h"
#include "Misc/VLString.h"

namespace {

/// The app's own, in the stored catalogue.
constexpr auto FolderKey = "folder";

} // namespace

// Demands a text id, so a row with the number 12 as its id fails. A subclass whose `parseKitId`
// takes another form has to override this too.
bool VLKitJSONParser::isKit(const rapidjson::Value& value) const {
    return VLJson::hasString(value, "id") && hasNameOrNone(value);
}

bool VLKitJSONParser::isUsableKit(const rapidjson::Value& value) const {
    const rapidjson::Value* name = VLJson::find(value, params_.nameKey);
    // `isKit` stands before the length test because `GetStringLength` needs a string; an override
    // of `isKit` must therefore keep the `hasNameOrNone` check. The length counts bytes: 1024
    // passes, 1025 does not.
    return isKit(value) && !VLJson::getBool(value, params_.deletedKey) &&
           (!name || name->GetStringLength() <= MaxNameBytes);
}

bool VLKitJSONParser::hasNameOrNone(const rapidjson::Value& value) const {
    const rapidjson::Value* name = VLJson::find(value, params_.nameKey);
    return !name || name->IsString();
}

VLKit* VLKitJSONParser::parse(const rapidjson::Value& value) const {
    VLKit* kit = createObject();
    kit->setId(parseKitId(value));
    // The name is shown, names the kit's folder and finds its archive: each must be the same text.
    kit->setName(VLString::mendedUtf8(VLJson::getString(value, params_.nameKey)));
    kit->setAuthorName(VLString::mendedUtf8(VLJson::getString(value, params_.authorKey)));
    kit->setMusicName(VLString::mendedUtf8(VLJson::getString(value, params_.musicKey)));
    kit->setIsDeleted(VLJson::getBool(value, params_.deletedKey));
    kit->setFolder(VLJson::getString(value, FolderKey));
    return kit;
}

rapidjson::Value VLKitJSONParser::toJson(const VLKit* kit, rapidjson::Document& document) const {
    auto value = VLJson::object();
    setKitId(kit, document, value);
    VLJson::set(document, value, params_.nameKey, kit->getName());
    VLJson::set(document, value, params_.authorKey, kit->getAuthorName());
    VLJson::set(document, value, params_.musicKey, kit->getMusicName());
    // Leaving the key out loses nothing, since a missing folder reads back as empty.
    if (!kit->getFolder().empty())
        VLJson::set(document, value, FolderKey, kit->getFolder());
    return value;
}

std::string VLKitJSONParser::parseKitId(const rapidjson::Value& value) const {
    return VLJson::getString(value, "id");
}

void VLKitJSONParser::setKitId(const VLKit* kit, rapidjson::Document& document, rapidjson::Value& value) const {
    VLJson::set(document, value, "id", kit->getId());
}
