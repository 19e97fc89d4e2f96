#include "service/Catalogue.h"

#include "Misc/VLString.h"
#include "engine/FileUtils.h"
#include "service/Json.h"

namespace service {
namespace {

constexpr const char* Timestamp = "detailTimestamp";
/// How many times each kit's tutorial has been replaced, by kit id.
const Folder::Path RevisionsFile{"tutorial_revisions.json"};

std::string idOf(const rapidjson::Value& kit) {
    return std::to_string(VLJson::getLong(kit, "id"));
}

Folder::Path tutorialFile(const std::string& kitId) {
    return {"tutorials", kitId + ".json"};
}

} // namespace

Reply serveFile(const Folder& folder, const Folder::Path& path) {
    static const std::map<std::string, std::string> contentTypes{
        {".json", "application/json"}, {".zip", "application/zip"}, {".png", "image/png"}, {".jpg", "image/jpeg"},
        {".webp", "image/webp"},       {".ogg", "audio/ogg"},       {".mp3", "audio/mpeg"}};
    auto bytes = folder.read(path);
    if (!bytes)
        return Reply::error(NotFound, "There is no such file.");
    Reply reply{.body = std::move(*bytes)};
    if (const auto type = contentTypes.find(engine::FileUtils::getFileExtension(path.back()));
        type != contentTypes.end())
        reply.contentType = type->second;
    return reply;
}

Catalogue::Catalogue(Folder content, Folder state, std::string baseUrl)
    : content_(std::move(content)), state_(std::move(state)), baseUrl_(std::move(baseUrl)) {}

rapidjson::Document Catalogue::load() const {
    auto catalogue = parseJson(VLString::replacing(content_.read({"catalogue.json"}).value_or(""), "{base}", baseUrl_));
    if (!catalogue.IsObject())
        throw std::runtime_error("The catalogue cannot be read.");

    // Each upload moves the time stamps on by one, which tells clients whatever unit the content counts in.
    const auto revisions = state_.readJson(RevisionsFile);
    std::int64_t timestamp = VLJson::getLong(catalogue, Timestamp);
    if (!VLJson::getArray(catalogue, "kits").Empty()) {
        for (auto& kit : catalogue["kits"].GetArray()) {
            const int revision = VLJson::getInt(revisions, idOf(kit));
            if (revision > 0 && kit.IsObject())
                replaceNumber(catalogue, kit, "tutorialUpdateTime",
                              VLJson::getLong(kit, "tutorialUpdateTime") + revision);
            timestamp += revision;
        }
    }
    replaceNumber(catalogue, catalogue, Timestamp, timestamp);
    return catalogue;
}

Reply Catalogue::fetch(const std::string& clientTimestamp) const {
    auto catalogue = load();
    if (clientTimestamp == std::to_string(VLJson::getLong(catalogue, Timestamp))) {
        for (const char* table : {"kits", "categories", "kitCategories", "groupCategories"}) {
            if (VLJson::exists(catalogue, table))
                catalogue[table].SetArray();
        }
    }
    return Reply::json(VLJson::toString(catalogue));
}

Reply Catalogue::details(const std::string& kitId) const {
    const auto catalogue = load();
    for (const auto& kit : VLJson::getArray(catalogue, "kits").GetArray()) {
        if (idOf(kit) == kitId)
            return Reply::json(VLJson::toString(kit));
    }
    return Reply::error(NotFound, "There is no such kit.");
}

Reply Catalogue::lessons(const std::string& kitId) const {
    return file({"lessons", kitId + ".json"});
}

Reply Catalogue::tutorial(const std::string& kitId) const {
    const auto path = tutorialFile(kitId);
    return serveFile(state_.has(path) ? state_ : content_, path);
}

Reply Catalogue::file(const Folder::Path& path) const {
    return serveFile(content_, path);
}

Reply Catalogue::replaceTutorial(const std::string& kitId, const std::string& body) {
    if (Reply kit = details(kitId); kit.status != Ok)
        return kit;
    const std::string steps = VLJson::getString(parseJson(body), "tiles");
    if (!parseJson(steps).IsArray())
        return Reply::error(BadRequest, "\"tiles\" must be the text of an array.");

    const std::lock_guard lock(uploadMutex_);
    state_.write(tutorialFile(kitId), steps);
    auto revisions = state_.readJson(RevisionsFile);
    if (!revisions.IsObject())
        revisions.SetObject();
    replaceNumber(revisions, revisions, kitId.c_str(), VLJson::getInt(revisions, kitId) + 1);
    state_.write(RevisionsFile, VLJson::toString(revisions));
    return details(kitId);
}

} // namespace service
