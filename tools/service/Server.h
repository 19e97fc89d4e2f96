#pragma once

#include "service/Http.h"

#include <future>
#include <memory>

namespace httplib {
class Server;
}

namespace service {

/// An HTTP server on the loopback interface, and on no other.
class Server {
public:
    struct Options {
        /// 0 takes any free port.
        int port = 0;
        /// PEM files; with them it speaks https.
        std::string certificateFile;
        std::string keyFile;
    };

    /// Takes the port. Throws `std::runtime_error` when that, or reading the certificate, fails.
    explicit Server(const Options& options);
    /// Waits for the requests in progress.
    ~Server();

    /// Scheme, host and port.
    const std::string& getUrl() const { return url_; }

    /// Answers requests from now on, on threads of its own. What `handler` refers to must outlive the server.
    void start(Handler handler);

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::future<bool> listening_;
};

} // namespace service
