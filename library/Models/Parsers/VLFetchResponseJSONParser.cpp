/*
 * Turns a whole catalogue document into a `VLFetchResponse` and back, handing each row to the
 * parser of its table. The three checks look at the raw JSON and build no records, so a caller can
 * turn a document down before `parse`, which itself refuses nothing. Deleted rows are kept on
 * reading, so that their flag reaches the user of the response, and dropped on writing. The helper
 * templates hold the work that the tables share, and the keys come from the params given at
 * construction.
 */
#include "Models/Parsers/VLFetchResponseJSONParser.h"

#include "Misc/VLDebug.h"
#include "Misc/VLJson.h"

#include <algorithm>

namespace {

template <class Parser>
using TableParams = VLFetchResponseJSONParserParams::Table<Parser>;

// Leaves a parser that the caller supplied as it is, since it may be a subclass or have keys of
// its own.
template <class Parser>
void supplyDefaultParser(TableParams<Parser>& params) {
    if (!params.parser)
        params.parser = std::make_unique<Parser>();
}

template <class Parser>
bool isTableOrAbsent(const rapidjson::Value& document, const TableParams<Parser>& params) {
    const rapidjson::Value* table = VLJson::find(document, params.key);
    return !table || table->IsArray();
}

template <class Parser, class Record, class IsRecord>
void readTable(const rapidjson::Value& document, const TableParams<Parser>& params, VLTable<Record>& table,
               IsRecord isRecord) {
    const auto rows = VLJson::getArray(document, params.key).GetArray();
    table.reserve(rows.Size());
    for (const auto& row : rows) {
        // A parser makes a blank record of anything, which would stand in the table under an empty id.
        if (!isRecord(row))
            continue;
        // A later row with the same id replaces an earlier one: of two rows with id 5, the last
        // one stands.
        if (Record* record = params.parser->parse(row))
            table[record->getId()] = record;
    }
}

// `isDeleted` is a pointer to a member function, because the kit's getter has another name than
// that of the other records.
template <class Parser, class Record, class IsDeleted>
void writeTable(rapidjson::Document& document, const TableParams<Parser>& params, const VLTable<Record>& table,
                IsDeleted isDeleted) {
    auto rows = VLJson::array();
    for (const auto& [id, record] : table) {
        if (!(record.get()->*isDeleted)())
            VLJson::append(document, rows, params.parser->toJson(record, document));
    }
    // Set even when no row is left, so that the key holds an empty array; `isCatalogue` demands an
    // array for the kits.
    VLJson::set(document, params.key, rows);
}

} // namespace

VLFetchResponseJSONParser::VLFetchResponseJSONParser(VLFetchResponseJSONParserParams params)
    : params_(std::move(params)) {
    // The kits get no default: `VLKitJSONParser` is abstract, so none can be made here, and
    // `parse`, `isIntact` and `hasUsableKit` use the kit parser without a null test.
    supplyDefaultParser(params_.categories);
    supplyDefaultParser(params_.kitCategories);
    supplyDefaultParser(params_.groupCategories);
}

bool VLFetchResponseJSONParser::isCatalogue(const rapidjson::Value& document) const {
    const rapidjson::Value* kits = VLJson::find(document, params_.kits.key);
    const rapidjson::Value* timestamp = VLJson::find(document, params_.timestampKey);
    // The time stamp must be a JSON integer: 5 passes, while 5.0 or "5" fails.
    return kits && kits->IsArray() && timestamp && timestamp->IsInt64() &&
           isTableOrAbsent(document, params_.categories) && isTableOrAbsent(document, params_.kitCategories) &&
           isTableOrAbsent(document, params_.groupCategories);
}

bool VLFetchResponseJSONParser::isIntact(const rapidjson::Value& document) const {
    if (!isCatalogue(document))
        return false;
    const auto kits = VLJson::getArray(document, params_.kits.key).GetArray();
    // An empty kit list passes here, yet fails in `hasUsableKit`; a list of one usable kit and one
    // stray number does the opposite. Neither check implies the other.
    return std::all_of(kits.begin(), kits.end(),
                       [this](const rapidjson::Value& kit) { return params_.kits.parser->isKit(kit); });
}

bool VLFetchResponseJSONParser::hasUsableKit(const rapidjson::Value& document) const {
    if (!isCatalogue(document))
        return false;
    const auto kits = VLJson::getArray(document, params_.kits.key).GetArray();
    return std::any_of(kits.begin(), kits.end(),
                       [this](const rapidjson::Value& kit) { return params_.kits.parser->isUsableKit(kit); });
}

VLFetchResponse* VLFetchResponseJSONParser::parse(const rapidjson::Value& document) const {
    VLDebug::log("FetchJSONParser", "starting parse fetch document");
    VLFetchResponse* response = createObject();
    const auto isObject = [](const rapidjson::Value& row) { return row.IsObject(); };
    // Kits face their parser's own test, which a subclass can override; for the other tables it is
    // enough that the row is an object.
    readTable(document, params_.kits, response->kits,
              [this](const rapidjson::Value& row) { return params_.kits.parser->isKit(row); });
    readTable(document, params_.categories, response->categories, isObject);
    readTable(document, params_.kitCategories, response->kitCategories, isObject);
    readTable(document, params_.groupCategories, response->groupCategories, isObject);
    response->fetchTimestamp = VLJson::getLong(document, params_.timestampKey);
    return response;
}

rapidjson::Value VLFetchResponseJSONParser::toJson(const VLFetchResponse* response,
                                                   rapidjson::Document& document) const {
    writeTable(document, params_.kits, response->kits, &VLKit::isDeleted);
    writeTable(document, params_.categories, response->categories, &VLCategory::getIsDeleted);
    writeTable(document, params_.kitCategories, response->kitCategories, &VLKitCategory::getIsDeleted);
    writeTable(document, params_.groupCategories, response->groupCategories, &VLGroupCategory::getIsDeleted);
    VLJson::set(document, params_.timestampKey, response->fetchTimestamp);
    return VLJson::object();
}

VLFetchResponse* VLFetchResponseJSONParser::createObject() const {
    return engine::create<VLFetchResponse>();
}
