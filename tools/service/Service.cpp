#include "service/Service.h"

namespace service {

Service::Service(Api::Options api, const Server::Options& server, Filter filter) : server_(server) {
    api_.emplace(std::move(api), server_.getUrl());
    const Handler answer = [this](const Request& request) { return api_->answer(request); };
    if (filter)
        server_.start([answer, filter](const Request& request) { return filter(request, answer); });
    else
        server_.start(answer);
}

} // namespace service
