/*
 * Keeps one JSON object in memory from the load in the constructor on; changes reach the disk only
 * through `save`.
 */
#include "Misc/VLJsonFile.h"

#include "Misc/VLFile.h"

VLJsonFile::VLJsonFile(std::string fileName) : fileName_(std::move(fileName)) {
    VLJson::parse(VLFile::readString(VLFile::getWritablePath(fileName_), VLJson::MaxFileBytes), document_);
    // Looking up and removing members need an object, so a failed parse or another root, such as
    // an array, is replaced by an empty one.
    if (!document_.IsObject())
        document_.SetObject();
}

// A second call for the same key still returns true, but hands out null.
bool VLJsonFile::tryGet(const std::string& key, rapidjson::Value* out) {
    const auto member = document_.FindMember(VLJson::value_of(key));
    if (member == document_.MemberEnd())
        return false;
    *out = std::move(member->value);
    return true;
}

void VLJsonFile::set(const std::string& key, const std::vector<std::string>& texts) {
    removeIfPresent(key);
    auto array = VLJson::array();
    for (const auto& text : texts)
        VLJson::append(document_, array, text);
    VLJson::set(document_, key, array);
}

void VLJsonFile::removeIfPresent(const std::string& key) {
    document_.RemoveMember(VLJson::value_of(key));
}

bool VLJsonFile::save() const {
    return VLJson::save(document_, VLFile::getWritablePath(fileName_));
}
