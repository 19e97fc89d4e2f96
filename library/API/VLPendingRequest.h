#pragma once

#include "engine/HttpRequest.h"

#include <utility>

/// The request that an object is waiting for. Its reply is dropped when another takes its place or the holder dies.
/// Engine thread only.
class VLPendingRequest {
public:
    VLPendingRequest() = default;
    VLPendingRequest(const VLPendingRequest&) = delete;
    VLPendingRequest& operator=(const VLPendingRequest&) = delete;
    ~VLPendingRequest() { cancel(); }

    void set(engine::RefPtr<engine::HttpRequest> request) {
        cancel();
        request_ = std::move(request);
    }
    /// Null when nothing is awaited.
    engine::HttpRequest* get() const { return request_; }

    /// The reply's callback calls this first.
    void finish() { request_.reset(); }
    void cancel() {
        if (request_)
            request_->setResponseCallback({});
        finish();
    }

private:
    engine::RefPtr<engine::HttpRequest> request_;
};
