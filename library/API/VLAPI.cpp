#include "API/VLAPI.h"

#include "Managers/VLAppManager.h"
#include "Managers/VLPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLJson.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "Network/VLTransferLimits.h"

VLAPI::VLAPI(int version, std::string scopes) : version_(version), scopes_(std::move(scopes)) {}

std::string VLAPI::makeUrl(const std::string& path) {
    return VLAppManager::shared()->getPathResolver()->getApiUrl() + path;
}

VLBaseAPI::Request VLAPI::fetchKits(std::int64_t since, std::function<void(VLFetchResponse*)> callback) {
    auto request = makeGETRequest(VLAppManager::shared()->getPathResolver()->getFetchUrlPath(since, version_, scopes_));
    request->setMaxResponseBytes(VLTransferLimits::Catalogue);
    sendJSONRequest(
        request,
        [callback, since](const rapidjson::Document& document) {
            // The reply may come after the app manager has gone.
            auto* manager = VLAppManager::shared();
            if (!manager || !callback)
                return;
            // Taken as a catalogue, it would bring nothing and store its time stamp, by which the next start would
            // prefer the shipped catalogue to the stored one. A reply at the time stamp asked with changes nothing, and
            // may be empty.
            const VLFetchResponseJSONParser& parser = *manager->getFetchParser();
            const bool unchanged =
                parser.isCatalogue(document) && VLJson::getLong(document, parser.getParams().timestampKey) == since;
            if (unchanged || parser.hasUsableKit(document))
                return callback(parser.parse(document));
            VLDebug::error("VLPadsApi", parser.isCatalogue(document) ? "The catalogue fetched holds no kit to use."
                                                                     : "The catalogue fetched is not one.");
            callback(nullptr);
        },
        [callback](int, const std::string& message) {
            VLDebug::error("VLPadsApi", message);
            if (callback)
                callback(nullptr);
        });
    return request;
}
