#pragma once

#include "Models/Parsers/VLJsonParser.h"
#include "Models/VLCategoryLink.h"

#include <string>
#include <utility>

struct VLGroupCategoryJSONParserParams {
    std::string deletedKey = "isDeleted";
};

/// A link from a category to its group. The deleted flag is read and never written.
class VLGroupCategoryJSONParser : public VLJsonParser<VLGroupCategory> {
public:
    void init(VLGroupCategoryJSONParserParams params) { params_ = std::move(params); }

    VLGroupCategory* parse(const rapidjson::Value& value) const override;
    rapidjson::Value toJson(const VLGroupCategory* link, rapidjson::Document& document) const override;

private:
    VLGroupCategoryJSONParserParams params_;
};
