#include "service/Http.h"

#include "Misc/VLJson.h"

namespace service {

std::string Request::parameter(const std::string& name) const {
    const auto [first, end] = query.equal_range(name);
    return first != end ? first->second : std::string();
}

Reply Reply::json(std::string text) {
    return {.contentType = "application/json", .body = std::move(text)};
}

Reply Reply::text(std::string text) {
    return {.contentType = "text/plain; charset=utf-8", .body = std::move(text)};
}

Reply Reply::error(Status status, const std::string& message) {
    auto document = VLJson::document();
    auto error = VLJson::object();
    VLJson::set(document, error, "status", status);
    VLJson::set(document, error, "message", message);
    VLJson::set(document, "error", error);
    Reply reply = json(VLJson::toString(document));
    reply.status = status;
    return reply;
}

} // namespace service
