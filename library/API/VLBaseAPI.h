#pragma once

#include "engine/HttpRequest.h"

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

/// Base of every HTTP API client: builds requests and delivers their outcome as bytes, text or JSON.
/// Engine thread only, callbacks included. The callbacks do not need the client, which may go first.
class VLBaseAPI {
public:
    using Request = engine::RefPtr<engine::HttpRequest>;
    using DataCallback = std::function<void(const std::vector<char>&)>;
    using StringCallback = std::function<void(const std::string&)>;
    using JSONCallback = std::function<void(rapidjson::Document&)>;
    /// `code` is the HTTP status, 0 when the transfer failed, or -1 when the reply is not JSON.
    using ErrorCallback = std::function<void(int code, const std::string& message)>;

    virtual ~VLBaseAPI() = default;

    /// The full URL of an endpoint path.
    virtual std::string makeUrl(const std::string& path) = 0;

    Request makeGETRequest(const std::string& path);
    /// A JSON POST with a bearer token, which is sent even when it is empty.
    Request makePOSTRequest(const std::string& path, const std::string& body, const std::string& token);

    /// A request of any type to a full URL, with a "Content-Type" header unless `contentType` is empty. Its reply may
    /// be as large as `VLTransferLimits::Reply`.
    static Request makeRequest(engine::HttpRequest::Type type, const std::string& url,
                               const std::string& contentType = {}, std::string body = {});

    /// `onError` may be empty in all three, `onSuccess` only in the first.
    /// `request->setResponseCallback({})` afterwards drops the outcome.
    static void sendDataRequest(const Request& request, DataCallback onSuccess, ErrorCallback onError);
    static void sendStringRequest(const Request& request, StringCallback onSuccess, ErrorCallback onError);
    static void sendJSONRequest(const Request& request, JSONCallback onSuccess, ErrorCallback onError);
};
