#pragma once

#include "engine/HttpRequest.h"

#include <cstdint>
#include <map>

namespace engine {

/// Performs requests on the network thread and delivers their responses on the engine thread.
/// Only http and https are spoken, redirects included, and certificates are verified. Engine thread only.
class HttpClient {
public:
    static HttpClient* shared();

    /// Seconds allowed for reaching the server.
    double getConnectTimeout() const { return connectTimeout_; }
    void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }

    /// Seconds for which a connected transfer may stand still.
    double getReadTimeout() const { return readTimeout_; }
    void setReadTimeout(double seconds) { readTimeout_ = seconds; }

    /// Holds the request until its response has been delivered, which is never before `send` returns.
    /// The request lets go of its callback then.
    void send(const RefPtr<HttpRequest>& request);

private:
    HttpClient() = default;
    void deliver(std::uint64_t id, HttpResponse response);

    double connectTimeout_ = 30;
    double readTimeout_ = 60;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, RefPtr<HttpRequest>> pending_;
};

} // namespace engine
