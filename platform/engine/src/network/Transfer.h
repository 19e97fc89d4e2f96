#pragma once

#include "network/Route.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::network {

/// One HTTP exchange. A subclass says what becomes of the reply.
/// Made and cancelled on any thread; everything else happens on the TransferLoop's.
class Transfer {
public:
    struct Request {
        Route route;
        std::string method = "GET";
        std::vector<std::string> headers{};
        std::string body{};
        double connectTimeout = 0;
        double readTimeout = 0;
        /// A reply that grows past this fails with CURLE_FILESIZE_EXCEEDED, as soon as that is known.
        std::int64_t maxBytes = 0;
        /// Once connected, a transfer that moves fewer bytes than this in any `slowSeconds` has stalled; 0 never.
        std::int64_t minBytesPerSecond = 0;
        double slowSeconds = 0;
    };

    struct Outcome {
        CURLcode transportCode = CURLE_OK;
        /// 0 unless the whole reply arrived.
        int status = 0;
        /// Empty when the whole reply arrived with a status of 200 to 299.
        std::string error;
    };

    explicit Transfer(Request request) : request_(std::move(request)) {}
    virtual ~Transfer() = default;

    /// False keeps the transfer waiting. After true, `begin` follows.
    virtual bool claimTurn() { return true; }
    /// The handle that performs the transfer; null when none can be had.
    CURL* begin();
    /// Called once, whether or not the transfer has begun.
    void end(CURLcode code);

    CURL* getHandle() const { return handle_.get(); }
    /// True once nothing has moved for the read time-out, or too little for the pace that the request asks.
    bool hasStalled();

    void requestCancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

protected:
    /// False aborts the transfer.
    virtual bool receive(std::string_view bytes) = 0;
    /// `expected` is 0 while the size is unknown.
    virtual void progress(std::int64_t /*received*/, std::int64_t /*expected*/) {}
    virtual void finish(const Outcome& outcome) = 0;

private:
    using Clock = std::chrono::steady_clock;

    bool isTooSlow(Clock::time_point now);
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle_.get(), option, value);
    }

    void setDestination();
    void setMessage();
    void setCallbacks();
    int getStatus() const;

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self);
    static int onConnected(void* self, char*, char*, int, int);
    static int onProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent);

    Request request_;
    std::atomic<bool> cancelled_ = false;
    std::int64_t bytesReceived_ = 0;
    bool tooLarge_ = false;
    bool connected_ = false;
    curl_off_t bytesMoved_ = 0;
    Clock::time_point lastActivity_;
    /// Where the current stretch of the pace check began.
    Clock::time_point paceStart_;
    curl_off_t paceBytes_ = 0;
    bool tooSlow_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, curl_easy_cleanup};
};

} // namespace engine::network
