/*
 * Builds HTTP requests and delivers their replies in three layers. The JSON sender wraps its
 * callback in a text callback, the text sender wraps that in a byte callback, and the data sender
 * attaches the result to the request and sends it. A failed transfer goes straight to the error
 * callback from the lowest layer, while text that does not parse is reported from the top one.
 */
#include "API/VLBaseAPI.h"

#include "Misc/VLDebug.h"
#include "Misc/VLJson.h"
#include "Network/VLTransferLimits.h"
#include "Network/VLUrl.h"
#include "engine/HttpClient.h"

namespace {

constexpr const char* Tag = "VLAPI";
constexpr int ParseError = -1;

void handleResponse(const engine::HttpResponse& response, const VLBaseAPI::DataCallback& onSuccess,
                    const VLBaseAPI::ErrorCallback& onError) {
    const std::string code = std::to_string(response.code);
    VLDebug::log(Tag,
                 "Request finished with success = " + std::to_string(response.succeeded) + ". Response code = " + code);
    VLDebug::verb(VL_TAG, "Response with tag " + response.request->getTag() + "finished", true);
    if (response.succeeded) {
        if (onSuccess)
            onSuccess(response.body);
    } else if (onError) {
        VLDebug::error(Tag, "Code: " + code + response.error);
        onError(response.code, response.error);
    }
}

} // namespace

VLBaseAPI::Request VLBaseAPI::makeRequest(engine::HttpRequest::Type type, const std::string& url,
                                          const std::string& contentType, std::string body) {
    auto request = engine::makeRef<engine::HttpRequest>();
    request->setType(type);
    request->setUrl(url);
    if (!contentType.empty())
        request->setHeaders({"Content-Type: " + contentType});
    request->setBody(std::move(body));
    // A default that the caller can change before sending, as VLAPI::fetchKits does for the larger
    // catalogue.
    request->setMaxResponseBytes(VLTransferLimits::Reply);
    return request;
}

VLBaseAPI::Request VLBaseAPI::makeGETRequest(const std::string& path) {
    return makeRequest(engine::HttpRequest::Type::Get, makeUrl(path));
}

VLBaseAPI::Request VLBaseAPI::makePOSTRequest(const std::string& path, const std::string& body,
                                              const std::string& token) {
    // No content type is passed, since the header list set next brings its own along with the
    // token.
    auto request = makeRequest(engine::HttpRequest::Type::Post, makeUrl(path), {}, body);
    request->setHeaders({"accept: */*", "Authorization: Bearer " + token, "Content-Type: application/json"});
    return request;
}

void VLBaseAPI::sendDataRequest(const Request& request, DataCallback onSuccess, ErrorCallback onError) {
    VLDebug::log(Tag, "Starting request to url " + VLUrl::maskSecrets(request->getUrl()));
    // Set before the request is sent. The callback owns both functions and holds nothing of the
    // client.
    request->setResponseCallback(
        [onSuccess = std::move(onSuccess), onError = std::move(onError)](const engine::HttpResponse& response) {
            handleResponse(response, onSuccess, onError);
        });
    engine::HttpClient::shared()->send(request);
}

void VLBaseAPI::sendStringRequest(const Request& request, StringCallback onSuccess, ErrorCallback onError) {
    const auto onBytes = [onSuccess = std::move(onSuccess)](const std::vector<char>& bytes) {
        // This wrapper is never empty, so the null check in handleResponse does not cover an empty
        // onSuccess here; calling one would throw std::bad_function_call.
        onSuccess(std::string(bytes.begin(), bytes.end()));
    };
    sendDataRequest(request, onBytes, std::move(onError));
}

void VLBaseAPI::sendJSONRequest(const Request& request, JSONCallback onSuccess, ErrorCallback onError) {
    // onError is copied, not moved, because it is needed twice: here for a parse failure, and
    // below for a failed transfer.
    const auto onText = [onSuccess = std::move(onSuccess), onError](const std::string& text) {
        // Lives only for the length of the callback, so a receiver must copy any value it wants to
        // keep.
        rapidjson::Document document;
        if (VLJson::parse(text, document))
            onSuccess(document);
        else if (onError)
            onError(ParseError, "Could not parse JSON file.");
    };
    sendStringRequest(request, onText, std::move(onError));
}
