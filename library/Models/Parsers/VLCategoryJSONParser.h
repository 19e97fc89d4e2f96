/*
 * Declares the category parser together with the JSON keys that can vary between documents; the
 * default keys apply until `init` replaces them.
 */
#pragma once

#include "Models/Parsers/VLJsonParser.h"
#include "Models/VLCategory.h"

#include <string>
#include <utility>

struct VLCategoryJsonParserParams {
    std::string backgroundKey = "backgroundUrl";
    std::string thumbKey = "urlThumb";
    std::string referencedKitKey = "referencedKitId";
    std::string referencedUrlKey = "referencedUrl";
    std::string referencedCategoryKey = "referencedCategoryId";
    std::string deletedKey = "isDeleted";
};

/// A category of the fetch document. The deleted flag is read and never written.
class VLCategoryJSONParser : public VLJsonParser<VLCategory> {
public:
    // Replaces the whole set of keys, not single ones: an entry left untouched in `params` goes
    // back to its default key.
    void init(VLCategoryJsonParserParams params) { params_ = std::move(params); }

    VLCategory* parse(const rapidjson::Value& value) const override;
    rapidjson::Value toJson(const VLCategory* category, rapidjson::Document& document) const override;

protected:
    // Forms a pair with `setReferencedKitId`: what one writes the other must read back, so
    // override both.
    virtual std::string parseReferencedKitId(const rapidjson::Value& value) const;
    virtual void setReferencedKitId(const VLCategory* category, rapidjson::Document& document,
                                    rapidjson::Value& value) const;

    VLCategoryJsonParserParams params_;
};
