#pragma once

#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpRequest;

struct HttpResponse {
    const HttpRequest* request = nullptr;
    /// The transfer was completed and its status is 200 to 299.
    bool succeeded = false;
    /// The HTTP status, or 0 when no whole reply arrived.
    int code = 0;
    std::vector<char> body;
    /// Why it failed; empty on success.
    std::string error;
};

/// One request for the HttpClient. Engine thread only.
class HttpRequest : public Ref {
public:
    enum class Type { Get = 0, Post = 1, Patch = 2, Put = 3, Delete = 4 };
    using Callback = std::function<void(const HttpResponse&)>;

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }

    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }

    /// Whole lines of the form "Name: value".
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }

    /// Any bytes.
    const std::string& getBody() const { return body_; }
    void setBody(std::string body) { body_ = std::move(body); }

    /// A reply that grows past this many bytes is stopped, and fails with a code of 0.
    std::int64_t getMaxResponseBytes() const { return maxResponseBytes_; }
    void setMaxResponseBytes(std::int64_t bytes) { maxResponseBytes_ = bytes; }

    /// The caller's own label; it is not sent.
    const std::string& getTag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    /// Read when the response is delivered, so an empty callback set after sending drops the response.
    const Callback& getResponseCallback() const { return callback_; }
    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }

private:
    Type type_ = Type::Get;
    std::string url_;
    std::vector<std::string> headers_;
    std::string body_;
    std::string tag_;
    std::int64_t maxResponseBytes_ = std::int64_t{16} << 20;
    Callback callback_;
};

} // namespace engine
