/*
 * Shares one transfer between callers that want the same destination file. A request is recorded
 * twice: its id under the destination in `waiting_`, and its callbacks under that id in
 * `handlers_`. When the transfer ends, `finish` takes both records out and calls the callback that
 * fits the outcome.
 */
#include "Network/DownloadManager.h"

#include "Misc/VLString.h"

DownloadManager* DownloadManager::shared() {
    static auto* manager = new DownloadManager;
    return manager;
}

std::string DownloadManager::downloadFile(const std::string& url, const std::string& destination,
                                          VLDownloader::SuccessCallback onSuccess,
                                          VLDownloader::ErrorCallback onError) {
    // A request that joins gets a fresh UUID and its `url` goes unused; the one that starts the
    // transfer takes over the transfer's own id.
    const std::string id = waiting_.contains(destination) ? VLString::uuid() : start(url, destination);
    waiting_[destination].insert(id);
    handlers_[id] = {id, destination, std::move(onSuccess), std::move(onError)};
    return id;
}

void DownloadManager::cancelDownload(const std::string& id) {
    const auto handler = handlers_.extract(id);
    if (!handler)
        return;
    // Only the id goes. The entry stays even when its set is empty, since it marks a transfer that
    // still runs, and a later request for the file joins it.
    if (const auto found = waiting_.find(handler.mapped().destination); found != waiting_.end())
        found->second.erase(id);
}

std::string DownloadManager::start(const std::string& url, const std::string& destination) {
    return VLDownloader::shared()->downloadFile(
        url, destination,
        [this, destination](const std::string& path) { finish(destination, &DownloadHandler::onSuccess, path); },
        [this, destination](int code, const std::string& message) {
            finish(destination, &DownloadHandler::onError, code, message);
        },
        {}, VLTransferLimits::Image);
}

template <typename Callback, typename... Args>
void DownloadManager::finish(const std::string& destination, Callback DownloadHandler::*callback,
                             const Args&... arguments) {
    // A handler may cancel a later one, or ask for the same file again, which starts a new download.
    const auto ids = waiting_.extract(destination);
    for (const auto& id : ids.mapped()) {
        if (const auto handler = handlers_.extract(id); handler && handler.mapped().*callback)
            (handler.mapped().*callback)(arguments...);
    }
}
