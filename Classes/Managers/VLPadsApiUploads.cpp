#include "API/VLServiceSettings.h"
#include "Analytics/VLAnalyticsEvent.h"
#include "Application/VLSettings.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLString.h"
#include "Misc/VLZip.h"
#include "Models/KitTutorialParser.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/Parsers/VLUserKitJsonParser.h"
#include "Network/VLUrl.h"

using Type = engine::HttpRequest::Type;

namespace {

// Whoever downloads the kit finds its animations among the downloaded ones.
std::string getEntryName(std::string path, const std::string& root) {
    const char* source = VLString::contains(path, "Animations/User/") ? "Animations/User/" : "Animations/Premium/";
    VLString::replace(path, source, "Animations/Downloaded/");
    return VLString::replace(path, root, "");
}

bool packKit(VLUserKit* kit) {
    const VLPadsAppManager* app = VLPadsAppManager::shared();
    // A kit that has not been opened in this run has no pads yet, and would go up without its sounds.
    if (kit->pads.empty())
        app->getKitPadsParser()->parse(kit);

    const std::string root = app->getPathResolver()->getRootPathForCreateKit(kit);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& path : app->getKitPadsParser()->getKitFiles(kit))
        entries.emplace_back(path, getEntryName(path, root));
    return VLZip::zip(entries, app->getPathResolver()->getZipPath(kit));
}

std::function<void()> reportFailure(engine::RefPtr<VLUserKit> kit, VLPadsApi::UploadCallback callback) {
    return [kit, callback] { callback(kit, false); };
}

} // namespace

void VLPadsApi::uploadCommunityKit(VLUserKit* kit, UploadCallback callback) {
    if (!kit->getShortId().empty())
        return callback(kit, true);

    VLAnalyticsEvent("user_kit_upload_started").send();
    const auto finish = [callback](VLUserKit* uploaded, bool ok) {
        VLAnalyticsEvent("user_kit_upload_finalized").set("status", ok ? "complete" : "error").send();
        callback(uploaded, ok);
    };
    if (packKit(kit))
        getCredential(kit, finish);
    else
        finish(kit, false);
}

void VLPadsApi::getCredential(VLUserKit* kit, UploadCallback callback) {
    const auto onReply = [this, kit = engine::RefPtr(kit), callback](const std::string& reply) {
        // A service that is itself reached over plain http, as the local one is, names a plain place.
        const bool isPlainUrl = VLString::startsWith(reply, "http://") && VLString::startsWith(makeUrl(""), "http://");
        if (isPlainUrl || VLString::contains(reply, "https"))
            uploadKit(kit, reply, callback);
        else
            saveKit(kit, callback);
    };
    sendStringRequest(makeGETRequest("/credential?key=" + VLUrl::escape(kit->getId())), lifetime_.guard(onReply),
                      guardFailure(reportFailure(kit, callback)));
}

void VLPadsApi::uploadKit(VLUserKit* kit, const std::string& url, UploadCallback callback) {
    std::string archive = VLFile::readString(VLPadsAppManager::shared()->getPathResolver()->getZipPath(kit));
    if (archive.empty())
        return callback(kit, false);

    const auto onReply = [this, kit = engine::RefPtr(kit), callback](const std::string&) { saveKit(kit, callback); };
    sendStringRequest(makeRequest(Type::Put, url, "application/octet-stream", std::move(archive)),
                      lifetime_.guard(onReply), guardFailure(reportFailure(kit, callback)));
}

void VLPadsApi::saveKit(VLUserKit* kit, UploadCallback callback) {
    VLPadsAppManager* app = VLPadsAppManager::shared();
    auto document = VLJson::document();
    const std::string body = VLJson::toString(app->getUserKitParser()->toJson(kit, document));

    const auto onReply = [app, kit = engine::RefPtr(kit), callback](const rapidjson::Value& reply) {
        kit->setShortId(app->getUserKitParser()->parse(reply)->getShortId());
        app->getDatabase()->addOrUpdateUserKit(kit);
        app->saveUserKitsDB();
        callback(kit, true);
    };
    send(makeRequest(Type::Post, makeUrl("/api/userkits"), JsonContent, body), onReply, reportFailure(kit, callback));
}

void VLPadsApi::getToken(std::function<void(const std::string&)> callback) {
    auto login = VLJson::document();
    VLJson::set(login, "username", VLSettings::get(VLServiceSettings::LoginUser));
    VLJson::set(login, "password", VLSettings::get(VLServiceSettings::LoginPassword));

    const std::string url = makeUrl(VLPadsAppManager::shared()->getPathResolver()->getLoginPathUrl());
    const auto onReply = [callback](const rapidjson::Value& reply) { callback(VLJson::getString(reply, "id")); };
    send(makeRequest(Type::Post, url, JsonContent, VLJson::toString(login)), onReply, [callback] { callback(""); });
}

void VLPadsApi::uploadTutorial(VLPadsKit* kit, std::function<void(bool)> callback) {
    getToken([this, kit = engine::RefPtr(kit), callback](const std::string& token) {
        if (token.empty())
            return callback(false);

        auto tutorial = VLJson::document();
        VLPadsAppManager::shared()->getTutorialParser()->toApiJson(kit, tutorial);
        const std::string url =
            makeUrl("/api/Kits/" + VLUrl::escapeSegment(kit->getId()) + "?access_token=" + VLUrl::escape(token));
        const auto onReply = [callback](const rapidjson::Value&) { callback(true); };
        send(makeRequest(Type::Patch, url, JsonContent, VLJson::toString(tutorial)), onReply,
             [callback] { callback(false); });
    });
}
