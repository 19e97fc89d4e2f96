#pragma once

#include "Models/Parsers/VLJsonParser.h"
#include "Models/VLCategoryLink.h"

#include <string>
#include <utility>

struct VLKitCategoryJSONParserParams {
    std::string deletedKey = "isDeleted";
};

/// A link from a kit to a category. The deleted flag is read and never written.
class VLKitCategoryJSONParser : public VLJsonParser<VLKitCategory> {
public:
    void init(VLKitCategoryJSONParserParams params) { params_ = std::move(params); }

    VLKitCategory* parse(const rapidjson::Value& value) const override;
    rapidjson::Value toJson(const VLKitCategory* link, rapidjson::Document& document) const override;

protected:
    virtual std::string parseKitId(const rapidjson::Value& value) const;
    virtual void setKitId(const VLKitCategory* link, rapidjson::Document& document, rapidjson::Value& value) const;

private:
    VLKitCategoryJSONParserParams params_;
};
