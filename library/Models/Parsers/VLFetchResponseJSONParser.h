#pragma once

#include "Models/Parsers/VLCategoryJSONParser.h"
#include "Models/Parsers/VLGroupCategoryJSONParser.h"
#include "Models/Parsers/VLKitCategoryJSONParser.h"
#include "Models/Parsers/VLKitJSONParser.h"
#include "Models/VLFetchResponse.h"

#include <memory>
#include <string>

struct VLFetchResponseJSONParserParams {
    /// The parser of one table's rows, and the key of its array.
    template <class Parser>
    struct Table {
        std::unique_ptr<Parser> parser;
        std::string key;
    };

    Table<VLKitJSONParser> kits;
    Table<VLCategoryJSONParser> categories;
    Table<VLKitCategoryJSONParser> kitCategories;
    Table<VLGroupCategoryJSONParser> groupCategories;
    std::string timestampKey;
};

/// The fetch document: the form of the server's catalogue reply, of the initial catalogue and of the
/// catalogue file.
class VLFetchResponseJSONParser : public VLJsonParser<VLFetchResponse> {
public:
    /// The kit parser is required; each other parser that is missing becomes the plain one.
    explicit VLFetchResponseJSONParser(VLFetchResponseJSONParserParams params);

    const VLFetchResponseJSONParserParams& getParams() const { return params_; }

    /// Whether `document` has the form of a fetch document: an object with a time stamp and a kit list, and no table
    /// that is not a list.
    bool isCatalogue(const rapidjson::Value& document) const;
    /// Whether it is a catalogue whose kit list holds kits alone, as every catalogue that the app writes does.
    bool isIntact(const rapidjson::Value& document) const;
    /// Whether it is a catalogue with at least one kit that the app can use. One without is no update of the
    /// catalogue, however new its time stamp.
    bool hasUsableKit(const rapidjson::Value& document) const;

    /// Never null: what is not a fetch document reads as an empty catalogue with time stamp 0. Entries of a table that
    /// are not records of its kind are skipped.
    VLFetchResponse* parse(const rapidjson::Value& document) const override;
    /// Writes the rows that are not deleted into `document`'s root object, and returns an empty object.
    rapidjson::Value toJson(const VLFetchResponse* response, rapidjson::Document& document) const override;

protected:
    virtual VLFetchResponse* createObject() const;

private:
    VLFetchResponseJSONParserParams params_;
};
