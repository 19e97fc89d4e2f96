#pragma once

#include "service/Api.h"
#include "service/Server.h"

namespace service {

/// The API on a server, running for as long as this lives.
class Service {
public:
    /// Stands between the server and the API: it may look at a request, pass it on, or answer by itself.
    using Filter = std::function<Reply(const Request&, const Handler& api)>;

    /// Throws `std::runtime_error` when it cannot listen.
    Service(Api::Options api, const Server::Options& server, Filter filter = {});

    const std::string& getUrl() const { return server_.getUrl(); }

private:
    // Declared first so that it outlives the server's threads, and made second since it needs the server's URL.
    std::optional<Api> api_;
    Server server_;
};

} // namespace service
