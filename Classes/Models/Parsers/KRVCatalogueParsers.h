#pragma once

#include "Models/Parsers/VLCategoryJSONParser.h"
#include "Models/Parsers/VLKitCategoryJSONParser.h"
#include "Models/Parsers/VLKitJSONParser.h"

// Korvo's server sends kit ids as integers wherever they occur. The records hold them as decimal
// text, and a text that is no integer is written as 0.

/// Reads and writes `KRVKit` records.
class KRVKitJsonParser : public VLKitJSONParser {
public:
    bool isKit(const rapidjson::Value& value) const override;
    VLKit* parse(const rapidjson::Value& value) const override;
    /// `kit` must be a `KRVKit`.
    rapidjson::Value toJson(const VLKit* kit, rapidjson::Document& document) const override;

protected:
    std::string parseKitId(const rapidjson::Value& value) const override;
    void setKitId(const VLKit* kit, rapidjson::Document& document, rapidjson::Value& value) const override;
    VLKit* createObject() const override;
};

class KRVCategoryJsonParser : public VLCategoryJSONParser {
protected:
    std::string parseReferencedKitId(const rapidjson::Value& value) const override;
    void setReferencedKitId(const VLCategory* category, rapidjson::Document& document,
                            rapidjson::Value& value) const override;
};

class KRVKitCategoryJsonParser : public VLKitCategoryJSONParser {
protected:
    std::string parseKitId(const rapidjson::Value& value) const override;
    void setKitId(const VLKitCategory* link, rapidjson::Document& document, rapidjson::Value& value) const override;
};
