#pragma once

#include "Models/Parsers/VLJsonParser.h"
#include "Models/VLKit.h"

#include <cstddef>
#include <string>
#include <utility>

struct VLKitJSONParserParams {
    std::string nameKey = "name";
    std::string authorKey = "authorName";
    std::string musicKey = "musicName";
    std::string deletedKey = "isDeleted";
};

/// A kit of the fetch document. The deleted flag is read and never written.
class VLKitJSONParser : public VLJsonParser<VLKit> {
public:
    void setParams(VLKitJSONParserParams params) { params_ = std::move(params); }

    /// Whether `value` is a kit at all: an object with an id, and a name when it has one. `parse` makes a kit of
    /// anything.
    virtual bool isKit(const rapidjson::Value& value) const;
    /// Whether `value` is a kit that the app can list and keep: not deleted, and with a name no longer than
    /// `MaxNameBytes`.
    bool isUsableKit(const rapidjson::Value& value) const;

    /// Far more than any song's title, and little enough to show, search and store with every save of the catalogue.
    static constexpr std::size_t MaxNameBytes = 1024;

    VLKit* parse(const rapidjson::Value& value) const override;
    rapidjson::Value toJson(const VLKit* kit, rapidjson::Document& document) const override;

protected:
    /// The name gives the kit its folder: one of another type would leave the kit without its files.
    bool hasNameOrNone(const rapidjson::Value& value) const;
    virtual std::string parseKitId(const rapidjson::Value& value) const;
    virtual void setKitId(const VLKit* kit, rapidjson::Document& document, rapidjson::Value& value) const;
    /// The autoreleased kit that `parse` fills.
    virtual VLKit* createObject() const = 0;

private:
    VLKitJSONParserParams params_;
};
