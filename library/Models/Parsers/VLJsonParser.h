#pragma once

#include <rapidjson/document.h>

/// Reads and writes one kind of record. A member that is missing or of another JSON type reads as
/// its default.
template <class Record>
class VLJsonParser {
public:
    virtual ~VLJsonParser() = default;

    /// A new autoreleased record.
    virtual Record* parse(const rapidjson::Value& value) const = 0;
    /// A new JSON object, which lives in `document`'s allocator.
    virtual rapidjson::Value toJson(const Record* record, rapidjson::Document& document) const = 0;
};
