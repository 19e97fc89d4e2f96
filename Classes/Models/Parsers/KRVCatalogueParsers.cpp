#include "Models/Parsers/KRVCatalogueParsers.h"

#include "Misc/VLColor.h"
#include "Misc/VLJson.h"
#include "Misc/VLString.h"
#include "Models/KRVKit.h"

namespace {

std::string readKitId(const rapidjson::Value& value, std::string_view key) {
    return std::to_string(VLJson::getLong(value, key));
}

void writeKitId(rapidjson::Document& document, rapidjson::Value& value, std::string_view key, const std::string& id) {
    VLJson::set(document, value, key, VLString::getLong(id));
}

} // namespace

bool KRVKitJsonParser::isKit(const rapidjson::Value& value) const {
    const rapidjson::Value* id = VLJson::find(value, "id");
    return id && id->IsInt64() && hasNameOrNone(value);
}

VLKit* KRVKitJsonParser::parse(const rapidjson::Value& value) const {
    auto* kit = static_cast<KRVKit*>(VLKitJSONParser::parse(value));
    kit->setYoutubeUrl(VLJson::getString(value, "url"));
    kit->setChinaVideoUrl(VLJson::getString(value, "youkuUrl"));
    kit->setTutorialUpdateTime(VLJson::getLong(value, "tutorialUpdateTime"));
    kit->setColorKitName(VLColor::parse3B(VLJson::getString(value, "colorKitName")));
    kit->setColorKit(VLColor::parse3B(VLJson::getString(value, "colorKit")));
    kit->setColorBackground(VLColor::parse3B(VLJson::getString(value, "colorBackground")));
    kit->setIsFavorite(VLJson::getBool(value, "isFavorite"));
    kit->setLessonUpdateTime(VLJson::getLong(value, "lessonsUpdateTime"));
    kit->setImageUrl(VLJson::getString(value, "classThumbnailUrl"));
    kit->setSoundtrackUrl(VLJson::getString(value, "classSoundtrackUrl"));
    kit->setNumberOfLessons(VLJson::getInt(value, "numberOfLessons"));
    kit->setDifficulty(VLJson::getString(value, "difficulty", "medium"));

    std::vector<KRVSubgenre> subGenres;
    for (const auto& genre : VLJson::getArray(value, "subcategories").GetArray())
        subGenres.emplace_back(VLJson::getString(genre, "name"), VLJson::getString(genre, "id"));
    kit->setSubGenres(std::move(subGenres));
    return kit;
}

rapidjson::Value KRVKitJsonParser::toJson(const VLKit* record, rapidjson::Document& document) const {
    const auto* kit = static_cast<const KRVKit*>(record);
    auto value = VLKitJSONParser::toJson(kit, document);
    VLJson::set(document, value, "url", kit->getYoutubeUrl());
    VLJson::set(document, value, "youkuUrl", kit->getChinaVideoUrl());
    VLJson::set(document, value, "tutorialUpdateTime", kit->getTutorialUpdateTime());
    VLJson::set(document, value, "colorKitName", VLColor::toString(kit->getColorKitName()));
    VLJson::set(document, value, "colorKit", VLColor::toString(kit->getColorKit()));
    VLJson::set(document, value, "colorBackground", VLColor::toString(kit->getColorBackground()));
    VLJson::set(document, value, "isFavorite", kit->isFavorite());
    VLJson::set(document, value, "lessonsUpdateTime", kit->getLessonUpdateTime());
    VLJson::set(document, value, "classThumbnailUrl", kit->getImageUrl());
    VLJson::set(document, value, "classSoundtrackUrl", kit->getSoundtrackUrl());
    VLJson::set(document, value, "numberOfLessons", kit->getNumberOfLessons());
    VLJson::set(document, value, "difficulty", kit->getDifficulty());
    VLJson::set(document, value, "isAuthorial", kit->isAuthorial);

    auto subGenres = VLJson::array();
    for (const KRVSubgenre& subGenre : kit->getSubGenres()) {
        auto genre = VLJson::object();
        VLJson::set(document, genre, "name", subGenre.getName());
        VLJson::set(document, genre, "id", subGenre.getCategoryId());
        VLJson::append(document, subGenres, genre);
    }
    VLJson::set(document, value, "subcategories", subGenres);
    return value;
}

std::string KRVKitJsonParser::parseKitId(const rapidjson::Value& value) const {
    return readKitId(value, "id");
}

void KRVKitJsonParser::setKitId(const VLKit* kit, rapidjson::Document& document, rapidjson::Value& value) const {
    writeKitId(document, value, "id", kit->getId());
}

VLKit* KRVKitJsonParser::createObject() const {
    return engine::create<KRVKit>();
}

std::string KRVCategoryJsonParser::parseReferencedKitId(const rapidjson::Value& value) const {
    return readKitId(value, params_.referencedKitKey);
}

void KRVCategoryJsonParser::setReferencedKitId(const VLCategory* category, rapidjson::Document& document,
                                               rapidjson::Value& value) const {
    writeKitId(document, value, params_.referencedKitKey, category->getReferencedId());
}

std::string KRVKitCategoryJsonParser::parseKitId(const rapidjson::Value& value) const {
    return readKitId(value, "kitId");
}

void KRVKitCategoryJsonParser::setKitId(const VLKitCategory* link, rapidjson::Document& document,
                                        rapidjson::Value& value) const {
    writeKitId(document, value, "kitId", link->getKitId());
}
