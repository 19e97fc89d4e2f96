/*
 * Sends requests to the kits API and to the feedback and geo-check services, and turns JSON
 * replies into models for the callbacks. Each public call builds a request and a reply handler,
 * and passes both to send, directly or through a helper for one user kit or a list of them. There
 * both handlers are tied to the client's lifetime. Parsers, paths and stored kits come from the
 * shared app manager, which must exist when a reply is handled.
 */
#include "Managers/VLPadsApi.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLJson.h"
#include "Models/Parsers/VLFeedbackParser.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "Models/Parsers/VLUserKitJsonParser.h"
#include "Network/VLUrl.h"

using Type = engine::HttpRequest::Type;

// The request is passed on as a copy and then returned, so the caller keeps a handle with which it
// can drop the reply.
VLPadsApi::Request VLPadsApi::send(Request request, JSONCallback onReply, std::function<void()> onFailure) {
    sendJSONRequest(request, lifetime_.guard(std::move(onReply)), guardFailure(std::move(onFailure)));
    return request;
}

VLPadsApi::ErrorCallback VLPadsApi::guardFailure(std::function<void()> onFailure) {
    // The error code and message are dropped here, so callers learn only that the request failed.
    // An empty onFailure is allowed, and the failure then passes silently.
    return lifetime_.guard([onFailure = std::move(onFailure)](int, const std::string&) {
        if (onFailure)
            onFailure();
    });
}

VLPadsApi::Request VLPadsApi::fetch(const std::string& kitId, std::function<void(VLKit*)> callback) {
    const auto onReply = [callback](const rapidjson::Document& reply) {
        VLPadsAppManager* app = VLPadsAppManager::shared();
        const VLKitJSONParser& parser = *app->getFetchParser()->getParams().kits.parser;
        // A reply can arrive intact and still not describe a kit; it then takes the same null path
        // as a failed request, and the database is left alone.
        VLKit* kit = parser.isKit(reply) ? parser.parse(reply) : nullptr;
        // Stored before the callback runs, so the callback can already find the kit in the
        // database.
        if (kit)
            app->getDatabase()->addOrUpdateKit(kit);
        callback(kit);
    };
    return send(makeGETRequest("/api/kits/" + VLUrl::escapeSegment(kitId) + "/details"), onReply,
                [callback] { callback(nullptr); });
}

VLPadsApi::Request VLPadsApi::fetchUserKit(const std::string& id, UserKitCallback callback) {
    return sendUserKitRequest(makeGETRequest("/api/userKits/" + VLUrl::escapeSegment(id)), std::move(callback));
}

VLPadsApi::Request VLPadsApi::sendUserKitRequest(Request request, UserKitCallback callback) {
    const auto onReply = [callback](const rapidjson::Value& reply) {
        // Accepts an object or an array that holds it: for [{...}] the first element is used, for
        // {...} the reply itself. An empty array stays an array, fails the object check below and
        // gives null.
        const rapidjson::Value& value = reply.IsArray() && !reply.Empty() ? reply[0] : reply;
        callback(value.IsObject() ? VLPadsAppManager::shared()->getUserKitParser()->parse(value) : nullptr);
    };
    return send(std::move(request), onReply, [callback] { callback(nullptr); });
}

VLPadsApi::Request VLPadsApi::fetchCommunityKits(int skip, const std::string& query, UserKitsCallback callback) {
    const auto request =
        makeGETRequest("/api/UserKits/community?skip=" + std::to_string(skip) + "&query=" + VLUrl::escape(query));
    return sendUserKitsRequest(request, "result", [callback](const VLUserKitsResponse& response) {
        // The parsed kits are adjusted in place before the callback sees them. A kit that is not
        // in the database keeps the flags it was parsed with.
        for (VLUserKit* kit : response.kits) {
            if (const VLUserKit* stored = VLPadsAppManager::shared()->getDatabase()->getUserKit(kit->getId())) {
                kit->setIsSelected(stored->isSelected());
                kit->setIsDownloaded(stored->isDownloaded());
            }
        }
        callback(response);
    });
}

VLPadsApi::Request VLPadsApi::fetchUserKitByKeys(const std::vector<std::string>& keys, UserKitsCallback callback) {
    const std::string path = VLPadsAppManager::shared()->getPathResolver()->getUserKitsByKeysPathUrl(keys);
    // The empty key says that the reply itself is the list, whereas the community call finds its
    // list under "result".
    return sendUserKitsRequest(makeGETRequest(path), "", std::move(callback));
}

VLPadsApi::Request VLPadsApi::sendUserKitsRequest(Request request, const std::string& key, UserKitsCallback callback) {
    const auto onReply = [key, callback](const rapidjson::Value& reply) {
        const rapidjson::Value& list = key.empty() ? reply : VLJson::getArray(reply, key);
        callback({VLPadsAppManager::shared()->getUserKitParser()->parseList(list)});
    };
    // No failure handler is passed, so a caller that shows progress gets no call to end it when
    // the request fails.
    return send(std::move(request), onReply, {});
}

VLPadsApi::Request VLPadsApi::checkGDPRRequirement(std::function<void(bool)> callback) {
    const auto onReply = [callback](const rapidjson::Value& reply) {
        const bool required = VLJson::getBool(reply, "is_request_in_eea_or_unknown");
        VLDebug::log("VLPadsApi", "Is In EEA: " + std::to_string(required));
        callback(required);
    };
    // This service has its own base URL, so the full address is built here instead of giving
    // makeGETRequest a path.
    return send(makeRequest(Type::Get, VLSettings::get(VLServiceSettings::GeoCheckUrl) + "/getconfig/gdpr"), onReply,
                [callback] { callback(true); });
}

VLPadsApi::Request VLPadsApi::sendFeedback(const std::string& email, const std::string& message,
                                           std::function<void(bool)> callback) {
    const VLPadsAppManager* app = VLPadsAppManager::shared();
    const auto request = makeRequest(Type::Post, app->getPathResolver()->getFeedbackUrl(), JsonContent,
                                     app->getFeedbackParser()->createFeedbackBody(email, message));
    const auto onReply = [callback](const rapidjson::Value& reply) {
        // A reply alone is not success: the feedback counts as sent only if the service returns a
        // non-empty "createdAt" for it.
        callback(!VLJson::getString(reply, "createdAt").empty());
    };
    return send(request, onReply, [callback] { callback(false); });
}
