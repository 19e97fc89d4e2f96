#include "service/Server.h"

#include <httplib.h>

#include <csignal>

namespace service {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t Workers = 8;
constexpr std::size_t LargestUpload = 64 * 1024 * 1024;

Request convert(const httplib::Request& request) {
    return {.method = request.method,
            .target = request.target,
            .path = request.path,
            .query = request.params,
            .authorization = request.get_header_value("Authorization"),
            .contentType = request.get_header_value("Content-Type"),
            .body = request.body};
}

void send(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.location.empty())
        response.set_header("Location", reply.location);
    if (!reply.sender) {
        response.set_header("Content-Type", reply.contentType);
        response.body = std::move(reply.body);
        return;
    }
    const auto provide = [reply](httplib::DataSink& sink) {
        return reply.sender(reply.body, [&](std::string_view bytes) { return sink.write(bytes.data(), bytes.size()); });
    };
    if (reply.chunked) {
        response.set_chunked_content_provider(reply.contentType, [provide](auto, httplib::DataSink& sink) {
            if (!provide(sink))
                return false;
            sink.done();
            return true;
        });
        return;
    }
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [provide](auto, auto, httplib::DataSink& sink) { return provide(sink); });
}

std::unique_ptr<httplib::Server> makeServer(const Server::Options& options) {
    // The library ignores SIGPIPE for the whole process. A JVM has a handler of its own for that, which must stay.
    struct sigaction before {};
    sigaction(SIGPIPE, nullptr, &before);
    auto server = options.certificateFile.empty()
                      ? std::make_unique<httplib::Server>()
                      : std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
    if (before.sa_handler != SIG_DFL)
        sigaction(SIGPIPE, &before, nullptr);
    return server;
}

} // namespace

Server::Server(const Options& options) : server_(makeServer(options)) {
    if (!server_->is_valid())
        throw std::runtime_error("the certificate " + options.certificateFile + " or its key cannot be used");

    server_->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    server_->set_payload_max_length(LargestUpload);
    // An idle connection would hold a worker, and delay stopping by seconds.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);

    // The library's own options would let two servers share a port without either noticing.
    int listener = -1;
    server_->set_socket_options([&listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = socket;
    });
    int port = options.port;
    if (port == 0)
        port = server_->bind_to_any_port(Loopback);
    else if (!server_->bind_to_port(Loopback, port))
        port = -1;
    server_->set_socket_options(nullptr);
    if (port < 0)
        throw std::runtime_error("cannot listen on " + std::string(Loopback) + ":" + std::to_string(options.port));

    // Its backlog of five overflows when a screen of covers is asked for at once, and a retry costs a second.
    listen(listener, SOMAXCONN);
    url_ =
        std::string(!options.certificateFile.empty() ? "https://" : "http://") + Loopback + ":" + std::to_string(port);
}

Server::~Server() {
    // `stop` does nothing until the thread has begun to listen, and must not be called twice after that.
    while (listening_.valid() && !server_->is_running() &&
           listening_.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
    server_->stop();
}

void Server::start(Handler handler) {
    const auto respond = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        send(handler(convert(request)), response);
    };
    const std::string anyPath = ".*";
    server_->Get(anyPath, respond)
        .Post(anyPath, respond)
        .Put(anyPath, respond)
        .Patch(anyPath, respond)
        .Delete(anyPath, respond);
    listening_ = std::async(std::launch::async, [this] { return server_->listen_after_bind(); });
}

} // namespace service
