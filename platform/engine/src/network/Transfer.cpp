/*
 * Turns a request into a configured curl handle, watches it while it runs and sums up its result.
 * The loop calls `begin`, adds the handle to its multi handle, polls `hasStalled`, and calls `end`
 * once it has taken the handle out again. In between, curl reports through the static callbacks,
 * which update the byte counts and times that `hasStalled` and `end` judge by.
 */
#include "network/Transfer.h"

namespace engine::network {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 8;

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

std::string describeSize(std::int64_t bytes) {
    constexpr std::int64_t MiB = std::int64_t{1} << 20;
    // 5242880 gives "5 MiB", 1500 gives "1500 bytes".
    return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB" : std::to_string(bytes) + " bytes";
}

std::string describeSeconds(double seconds) {
    return std::to_string(static_cast<long>(seconds)) + " seconds";
}

// Compares the parsed host as a whole, so a longer name that merely contains one of these does not
// match. A URL that cannot be parsed counts as remote.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0))
        return false;
    const std::string host = found;
    curl_free(found);
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

} // namespace

// On null, the multi handle refuses the transfer and the loop ends it with CURLE_FAILED_INIT.
CURL* Transfer::begin() {
    handle_.reset(curl_easy_init());
    if (handle_) {
        setDestination();
        setMessage();
        setCallbacks();
    }
    return handle_.get();
}

void Transfer::setDestination() {
    const Route& route = request_.route;
    set(CURLOPT_URL, route.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, Protocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Clearing the directory as well makes the given file the one source of certificates, instead
    // of an addition to the default directory.
    if (!route.trustedCertificates.empty()) {
        set(CURLOPT_CAINFO, route.trustedCertificates.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    // The user's proxy could not reach a service on this machine.
    if (isLoopback(route.url))
        set(CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout * 1000));
    // A reply that announces its size is refused before its body comes; `onData` counts the others.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBytes));
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a slow name look-up waits for it, and holds every other transfer meanwhile.
    set(CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::setMessage() {
    // curl does not copy the body, so `request_.body` must stay untouched while the handle lives.
    // The explicit size lets it contain zero bytes.
    if (request_.method != "GET") {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
        // Without these a redirect would repeat the request without its body, and its success would be a lie.
        set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
        // The body options already make this a POST; for the other methods just the word is
        // replaced.
        if (request_.method != "POST")
            set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
    curl_slist* lines = nullptr;
    for (const auto& line : request_.headers) {
        // A line break would start a header, or a request, of its own.
        if (line.find_first_of("\r\n") == std::string::npos)
            lines = curl_slist_append(lines, line.c_str());
    }
    // curl keeps a pointer to the list, so it must outlive the handle. `handle_` is declared after
    // `headers_` and therefore destroyed first.
    headers_.reset(lines);
    set(CURLOPT_HTTPHEADER, lines);
}

// The progress callback stays silent unless CURLOPT_NOPROGRESS is 0.
void Transfer::setCallbacks() {
    set(CURLOPT_ERRORBUFFER, errorText_);
    set(CURLOPT_WRITEFUNCTION, onData);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PREREQFUNCTION, onConnected);
    set(CURLOPT_PREREQDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, onProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
}

void Transfer::end(CURLcode code) {
    Outcome outcome;
    // A body cut off by `onData` reaches here as a write error; this gives it the same code as a
    // reply whose announced size was too large.
    outcome.transportCode = tooLarge_ ? CURLE_FILESIZE_EXCEEDED : code;
    if (tooSlow_) {
        outcome.error = "The transfer was stopped: fewer than " + std::to_string(request_.minBytesPerSecond) +
                        " bytes a second came for " + describeSeconds(request_.slowSeconds) + ".";
    } else if (outcome.transportCode == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = "The transfer was stopped: the reply is larger than " + describeSize(request_.maxBytes) +
                        ", the most that it may be.";
    } else if (code != CURLE_OK) {
        outcome.error = errorText_[0] ? errorText_ : curl_easy_strerror(code);
    } else {
        // Read while the handle still exists; it is released before `finish`.
        outcome.status = getStatus();
        if (!isSuccess(outcome.status))
            outcome.error = "The server answered with status " + std::to_string(outcome.status) + ".";
    }
    handle_.reset();
    finish(outcome);
}

bool Transfer::hasStalled() {
    // Until then the connect time-out of curl applies, and `lastActivity_` has no meaning yet.
    if (!connected_)
        return false;
    const auto now = network::now();
    return now - lastActivity_ > std::chrono::duration<double>(request_.readTimeout) || isTooSlow(now);
}

bool Transfer::isTooSlow(Clock::time_point now) {
    // Judges whole stretches, one after another. At 1000 bytes a second over 10 seconds, 9000
    // bytes in a stretch stop the transfer, while 12000 start a new stretch from here.
    if (request_.minBytesPerSecond <= 0 || now - paceStart_ < std::chrono::duration<double>(request_.slowSeconds))
        return false;
    // A trickle restarts the read time-out with every byte; only the bytes of a whole stretch tell it apart.
    tooSlow_ = static_cast<double>(bytesMoved_ - paceBytes_) <
               static_cast<double>(request_.minBytesPerSecond) * request_.slowSeconds;
    paceStart_ = now;
    paceBytes_ = bytesMoved_;
    return tooSlow_;
}

int Transfer::getStatus() const {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::size_t Transfer::onData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // Counted before the bytes are passed on, so the piece that crosses the limit is not
    // delivered: with a limit of 100, a piece of 50 after 60 makes 110 and is refused. A limit of
    // 0 means none.
    transfer.bytesReceived_ += static_cast<std::int64_t>(bytes);
    transfer.tooLarge_ = transfer.request_.maxBytes > 0 && transfer.bytesReceived_ > transfer.request_.maxBytes;
    return !transfer.tooLarge_ && transfer.receive({data, bytes}) ? bytes : CURL_WRITEFUNC_ERROR;
}

int Transfer::onConnected(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.connected_ = true;
    // curl calls this again for a redirect, so every hop starts with fresh times.
    transfer.lastActivity_ = transfer.paceStart_ = network::now();
    transfer.paceBytes_ = transfer.bytesMoved_;
    return CURL_PREREQFUNC_OK;
}

int Transfer::onProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<Transfer*>(self);
    // curl also calls this when nothing has moved, which must not count as activity. Progress is
    // passed on for success statuses alone, so the body of an error page does not show up as
    // progress.
    if (received + sent != transfer.bytesMoved_) {
        transfer.bytesMoved_ = received + sent;
        transfer.lastActivity_ = network::now();
        if (isSuccess(transfer.getStatus()))
            transfer.progress(received, expected);
    }
    return 0;
}

} // namespace engine::network
