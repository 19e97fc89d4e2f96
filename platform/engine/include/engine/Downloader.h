#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One file on its way. Any thread.
class DownloadTask {
public:
    virtual ~DownloadTask() = default;

    /// Stops the transfer and removes its partial file. It then fails with Downloader::Cancelled, unless it
    /// has ended already.
    virtual void cancel() = 0;

    std::string identifier;
    std::string url;
    std::string storagePath;
};

/// Downloads files on the network thread, under the same rules as the HttpClient. A file is written under a
/// temporary name and takes its own only when it is whole, so a failure leaves an older copy as it was.
class Downloader {
public:
    enum Error {
        InvalidArguments = -1,
        /// The file could not be written; `internalCode` is the system's.
        FileFailed = -2,
        /// The server could not be reached, or the transfer broke off.
        TransferFailed = -3,
        Cancelled = -4,
        /// The server answered with a status outside 200 to 299, which is `internalCode`.
        Refused = -5,
        /// The file grew past the most that the task allows.
        TooLarge = -6,
        /// The file could not be written for want of space.
        DiskFull = -7,
        /// The server sent the request on from one address to the next and never answered it.
        Redirected = -9,
    };

    struct Hints {
        /// Further tasks wait their turn.
        std::size_t maxConcurrentTasks = 6;
        /// Allowed for connecting, and for each standstill after that.
        double timeoutSeconds = 45;
        /// A download that, once connected, brings fewer than this many bytes a second over a stretch of
        /// `slowSeconds` fails as a broken transfer; 0 never does.
        std::int64_t minBytesPerSecond = 0;
        double slowSeconds = 0;
        std::string temporarySuffix = ".tmp";
    };

    /// Called on the network thread; each may be empty. Every task ends with one success or one error.
    struct Callbacks {
        /// `expected` is 0 while the size is unknown.
        std::function<void(const DownloadTask&, std::int64_t received, std::int64_t expected)> onProgress;
        std::function<void(const DownloadTask&)> onSuccess;
        /// `internalCode` is the HTTP status of a refusal, else the transport's or the system's own code.
        std::function<void(const DownloadTask&, int error, int internalCode, const std::string& message)> onError;
    };

    Downloader(Hints hints, Callbacks callbacks);

    /// The folder of `storagePath` must exist. An empty URL or path is reported before this returns. The transfer
    /// stops once the file is known to be larger than `maxBytes`.
    std::shared_ptr<DownloadTask> download(const std::string& url, const std::string& storagePath,
                                           const std::string& identifier, std::int64_t maxBytes);

private:
    struct State;
    class FileTransfer;

    std::shared_ptr<State> state_;
};

} // namespace engine
