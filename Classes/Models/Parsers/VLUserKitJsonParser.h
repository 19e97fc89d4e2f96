#pragma once

#include "Models/Parsers/VLJsonParser.h"
#include "Models/VLUserKit.h"

#include <string>
#include <utility>

struct VLUserKitJsonParserParams {
    std::string authorKey;
    std::string musicKey;
    std::string idKey;
};

/// A user kit, as the web API and the user-kits file hold it.
class VLUserKitJsonParser : public VLJsonParser<VLUserKit> {
public:
    void init(VLUserKitJsonParserParams params) { params_ = std::move(params); }

    VLUserKit* parse(const rapidjson::Value& value) const override;
    rapidjson::Value toJson(const VLUserKit* kit, rapidjson::Document& document) const override;

    /// The kits of a JSON array, in its order. Elements that are not objects are skipped, and what
    /// is not an array gives none.
    VLUserKitList parseList(const rapidjson::Value& array) const;

protected:
    /// The autoreleased kit that `parse` fills.
    virtual VLUserKit* createObject() const = 0;

private:
    VLUserKitJsonParserParams params_;
};

/// Adds the kit's colour.
class KRVUserKitJsonParser : public VLUserKitJsonParser {
public:
    VLUserKit* parse(const rapidjson::Value& value) const override;
    rapidjson::Value toJson(const VLUserKit* kit, rapidjson::Document& document) const override;

protected:
    VLUserKit* createObject() const override;
};
