#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace service {

struct Request {
    /// The first value of a query parameter, decoded; empty when there is none.
    std::string parameter(const std::string& name) const;

    std::string method;
    /// The path and the query, as sent.
    std::string target;
    /// Decoded.
    std::string path;
    std::multimap<std::string, std::string> query;
    std::string authorization;
    std::string contentType;
    std::string body;
};

enum Status {
    Ok = 200,
    Found = 302,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    InternalError = 500,
};

struct Reply {
    /// False when the peer has gone.
    using Write = std::function<bool(std::string_view bytes)>;

    static Reply json(std::string text);
    static Reply text(std::string text);
    /// {"error": {"status", "message"}}
    static Reply error(Status status, const std::string& message);

    int status = Ok;
    std::string contentType = "application/octet-stream";
    std::string body{};
    std::string location{};
    /// When set, sends the body at its own pace. By answering false it closes the connection there.
    std::function<bool(std::string_view body, const Write& write)> sender{};
    /// With a sender: the body goes in chunks, and its length is not said first.
    bool chunked = false;
};

/// Called on several threads at once.
using Handler = std::function<Reply(const Request&)>;

} // namespace service
