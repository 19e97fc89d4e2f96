/*
 * Sends requests through the shared transfer loop and answers them on the engine thread. `send`
 * files the request under a number and gives the loop a transfer with copies of its data; the
 * transfer collects the body in memory, and its `finish` schedules `deliver`, which finds the
 * request again by that number. The table and the counter have no lock, so `send` belongs on the
 * engine thread, where `deliver` runs.
 */
#include "engine/HttpClient.h"

#include "engine/Scheduler.h"
#include "network/TransferLoop.h"

namespace engine {
namespace {

const char* methodOf(HttpRequest::Type type) {
    switch (type) {
    case HttpRequest::Type::Post: return "POST";
    case HttpRequest::Type::Patch: return "PATCH";
    case HttpRequest::Type::Put: return "PUT";
    case HttpRequest::Type::Delete: return "DELETE";
    default: return "GET";
    }
}

/// Gathers the reply in memory and hands it to the engine thread.
class BufferedTransfer final : public network::Transfer {
public:
    BufferedTransfer(Request request, std::function<void(HttpResponse)> deliver)
        : Transfer(std::move(request)), deliver_(std::move(deliver)) {}

private:
    bool receive(std::string_view bytes) override {
        response_.body.insert(response_.body.end(), bytes.begin(), bytes.end());
        return true;
    }

    // Runs on the network thread. The response is moved out, which is fine because a transfer
    // finishes once; the lambda is `mutable` so that it can move the response on again.
    void finish(const Outcome& outcome) override {
        response_.succeeded = outcome.error.empty();
        response_.code = outcome.status;
        response_.error = outcome.error;
        scheduler_->performInEngineThread(
            [deliver = deliver_, response = std::move(response_)]() mutable { deliver(std::move(response)); });
    }

    Scheduler* scheduler_ = Scheduler::shared();
    std::function<void(HttpResponse)> deliver_;
    HttpResponse response_;
};

} // namespace

HttpClient* HttpClient::shared() {
    // Not destroyed, so the `this` held by transfers under way stays valid until the process ends.
    static auto* client = new HttpClient;
    return client;
}

void HttpClient::send(const RefPtr<HttpRequest>& request) {
    // The network thread gets a copy and a number, so the request and what its callback holds never leave this one.
    const auto id = nextId_++;
    // Filed before the transfer is handed over, so that `deliver` is sure to find it.
    pending_.emplace(id, request);
    // The pace fields stay at 0, so these transfers are bound by the time-outs alone.
    auto transfer =
        std::make_shared<BufferedTransfer>(network::Transfer::Request{.route = network::routeTo(request->getUrl()),
                                                                      .method = methodOf(request->getType()),
                                                                      .headers = request->getHeaders(),
                                                                      .body = request->getBody(),
                                                                      .connectTimeout = connectTimeout_,
                                                                      .readTimeout = readTimeout_,
                                                                      .maxBytes = request->getMaxResponseBytes()},
                                           [this, id](HttpResponse response) { deliver(id, std::move(response)); });
    network::TransferLoop::shared()->add(std::move(transfer));
}

void HttpClient::deliver(std::uint64_t id, HttpResponse response) {
    // The number must be in the table, as `mapped` needs a node; it is, because each transfer
    // delivers once.
    const RefPtr<HttpRequest> request = pending_.extract(id).mapped();
    // The callback is taken out and cleared before it is called. That breaks the cycle of a
    // callback that holds its own request, and lets it set a new callback and send the request
    // again without losing it.
    const HttpRequest::Callback callback = request->getResponseCallback();
    request->setResponseCallback({});
    response.request = request;
    if (callback)
        callback(response);
}

} // namespace engine
