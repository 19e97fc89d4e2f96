#pragma once

#include "Network/VLDownloader.h"

#include <set>

/// One download for each destination file, however many handlers wait for it. Each is an image, of at most
/// `VLTransferLimits::Image`. Engine thread only.
class DownloadManager {
public:
    static DownloadManager* shared();

    /// Joins the running download of `destination`, or starts one. Returns the handler's id.
    std::string downloadFile(const std::string& url, const std::string& destination,
                             VLDownloader::SuccessCallback onSuccess, VLDownloader::ErrorCallback onError);

    /// Forgets one handler; the download goes on.
    void cancelDownload(const std::string& id);

private:
    struct DownloadHandler {
        std::string id;
        std::string destination;
        VLDownloader::SuccessCallback onSuccess;
        VLDownloader::ErrorCallback onError;
    };

    std::string start(const std::string& url, const std::string& destination);
    template <typename Callback, typename... Args>
    void finish(const std::string& destination, Callback DownloadHandler::*callback, const Args&... arguments);

    std::map<std::string, std::set<std::string>> waiting_;
    std::map<std::string, DownloadHandler> handlers_;
};
