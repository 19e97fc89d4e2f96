/*
 * Keeps each shared kit as a JSON record and a zip archive under one key in the state folder, and
 * answers requests about them. Nothing is cached: lookups read the records from the folder through
 * `load` and `loadAll`. Changes hold `changeMutex_` from reading a record to writing it, while the
 * pure lookups take no lock.
 */
#include "service/UserKits.h"

#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "service/Catalogue.h"
#include "service/Json.h"

#include <algorithm>

namespace service {
namespace {

constexpr const char* Shelf = "userkits";
constexpr std::size_t ShortIdLength = 8;

// The two files of a kit differ only in their extension: the key "drums" gives "drums.json" here
// and "drums.zip" in `archiveFile`.
Folder::Path recordFile(const std::string& key) {
    return {Shelf, key + ".json"};
}

Folder::Path archiveFile(const std::string& key) {
    return {Shelf, key + ".zip"};
}

} // namespace

struct UserKits::Record {
    explicit Record(const rapidjson::Value& json)
        : key(VLJson::getString(json, "key")),
          shortId(VLJson::getString(json, "shortId")),
          name(VLJson::getString(json, "name")),
          description(VLJson::getString(json, "description")),
          color(VLJson::getString(json, "color")),
          downloads(VLJson::getInt(json, "downloads")),
          order(VLJson::getInt(json, "order")) {}

    std::string toJson() const {
        // `jsonObject` gets only the text fields. The two counts are set afterwards as numbers,
        // since the constructor reads them back with `getInt`.
        auto json = parseJson(jsonObject(
            {{"key", key}, {"shortId", shortId}, {"name", name}, {"description", description}, {"color", color}}));
        VLJson::set(json, "downloads", downloads);
        VLJson::set(json, "order", order);
        return VLJson::toString(json);
    }

    static std::string toJson(const std::vector<Record>& records) {
        std::string elements;
        for (const auto& record : records)
            elements += (elements.empty() ? "" : ",") + record.toJson();
        return "[" + elements + "]";
    }

    std::string key;
    std::string shortId;
    std::string name;
    std::string description;
    std::string color;
    int downloads;
    /// Higher is newer.
    int order;
};

// The key decides between an update and a new kit. On an update the name, description and color
// come from the body, but the short id, downloads and order in it are ignored.
Reply UserKits::save(const std::string& body) {
    Record kit(parseJson(body));
    if (!VLPath::isPlainFileName(kit.key))
        return Reply::error(BadRequest, "\"key\" must be a plain name.");

    const std::lock_guard lock(changeMutex_);
    if (const auto known = load(kit.key)) {
        // Keeping the order means that an edited kit stays at its place in the list instead of
        // moving to the top.
        kit.shortId = known->shortId;
        kit.downloads = known->downloads;
        kit.order = known->order;
    } else {
        const auto all = loadAll();
        // Draws again while another kit holds the same short id, because `find` would return just
        // one of the two.
        do
            kit.shortId = VLString::uuid().substr(0, ShortIdLength);
        while (std::any_of(all.begin(), all.end(), [&](const Record& other) { return other.shortId == kit.shortId; }));
        kit.downloads = 0;
        // `loadAll` sorts the highest order to the front, so with orders 7, 5 and 2 the new kit
        // gets 8. The first kit of all gets 1.
        kit.order = all.empty() ? 1 : all.front().order + 1;
    }
    store(kit);
    return Reply::json(kit.toJson());
}

Reply UserKits::find(const std::string& id) const {
    for (const auto& kit : loadAll()) {
        if (kit.key == id || kit.shortId == id)
            return Reply::json(kit.toJson());
    }
    return Reply::error(NotFound, "There is no such kit.");
}

Reply UserKits::findByKeys(const std::string& keys) const {
    const auto list = parseJson(keys);
    if (!list.IsArray())
        return Reply::error(BadRequest, "\"keys\" must be an array.");
    std::vector<Record> kits;
    for (const auto& key : list.GetArray()) {
        // Elements that are not strings and keys without a record are skipped, so the reply can be
        // shorter than the request. It keeps the order of the request, and a key given twice comes
        // back twice.
        if (const auto kit = key.IsString() ? load(key.GetString()) : std::nullopt)
            kits.push_back(*kit);
    }
    return Reply::json(Record::toJson(kits));
}

Reply UserKits::community(int skip, const std::string& query) const {
    std::vector<Record> page;
    for (const auto& kit : loadAll()) {
        // The line break keeps a query from matching across the seam: "gdr" does not find a kit
        // named "Big" with the description "Drum".
        const bool matches = query.empty() || VLString::containsIgnoreCase(kit.name + '\n' + kit.description, query);
        if (!matches || page.size() == PageSize)
            continue;
        // Counts matching kits only. With a skip of 20 the first 20 matches are passed over and
        // the next 20 fill the page; a negative skip works like 0.
        if (skip > 0)
            --skip;
        else
            page.push_back(kit);
    }
    return Reply::json("{\"result\":" + Record::toJson(page) + "}");
}

bool UserKits::acceptsArchive(const std::string& key) const {
    // Refuses only when record and archive both exist, so the two may arrive in either order.
    return VLPath::isPlainFileName(key) && !(state_.has(recordFile(key)) && state_.has(archiveFile(key)));
}

Reply UserKits::storeArchive(const std::string& key, const std::string& bytes) {
    const std::lock_guard lock(changeMutex_);
    // Asked under the lock, so that of two uploads for a recorded kit the second finds the first
    // one's archive and is refused. `acceptsArchive` must not lock `changeMutex_` itself, as a
    // `std::mutex` cannot be taken twice by one thread.
    if (bytes.empty() || !acceptsArchive(key))
        return Reply::error(BadRequest, "The archive is empty, or the kit has one already.");
    state_.write(archiveFile(key), bytes);
    return Reply::text("stored");
}

Reply UserKits::archive(const std::string& key) {
    Reply reply = serveFile(state_, archiveFile(key));
    const std::lock_guard lock(changeMutex_);
    // The record is loaded only once the lock is held, so two downloads at the same time both
    // count. An archive without a record is still served, just not counted.
    if (auto kit = load(key); kit && reply.status == Ok) {
        ++kit->downloads;
        store(*kit);
    }
    return reply;
}

std::vector<UserKits::Record> UserKits::loadAll() const {
    std::vector<Record> kits;
    for (const auto& name : state_.list({Shelf})) {
        if (const auto kit = name.ends_with(".json") ? load(VLPath::fileNameWithoutExtension(name)) : std::nullopt)
            kits.push_back(*kit);
    }
    // Newest first. `community` pages in this order, and `save` takes the highest order from the
    // front.
    std::sort(kits.begin(), kits.end(), [](const Record& a, const Record& b) { return a.order > b.order; });
    return kits;
}

std::optional<UserKits::Record> UserKits::load(const std::string& key) const {
    const auto json = state_.readJson(recordFile(key));
    // Whatever does not read as a JSON object counts as no kit.
    return json.IsObject() ? std::optional(Record(json)) : std::nullopt;
}

// Replaces the whole record, so callers must hold `changeMutex_` since they loaded it, or they
// could undo another thread's change.
void UserKits::store(const Record& record) const {
    state_.write(recordFile(record.key), record.toJson());
}

} // namespace service
