#pragma once

#include "Network/VLStagedUnzip.h"
#include "Network/VLTransferLimits.h"
#include "engine/Downloader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

/// The one downloader of files and zip archives. Engine thread only, callbacks included.
/// Every callback may be empty, and none runs before the call that started the download has returned.
class VLDownloader {
public:
    using SuccessCallback = std::function<void(const std::string& path)>;
    using ErrorCallback = std::function<void(int code, const std::string& message)>;
    /// From 0 up to but never 1; not called when the size is unknown.
    using ProgressCallback = std::function<void(float fraction)>;

    /// The `code` that an `ErrorCallback` gets.
    enum Error : int {
        InvalidArguments = engine::Downloader::InvalidArguments,
        /// The file could not be written, for another reason than a full disk.
        FileFailed = engine::Downloader::FileFailed,
        /// The server could not be reached, or the transfer broke off.
        TransferFailed = engine::Downloader::TransferFailed,
        /// The server answered with a status outside 200 to 299.
        Refused = engine::Downloader::Refused,
        /// The file grew past the most that its kind may be.
        TooLarge = engine::Downloader::TooLarge,
        DiskFull = engine::Downloader::DiskFull,
        /// The server sent the download on from one address to the next, round in a circle.
        Redirected = engine::Downloader::Redirected,
        /// The archive could not be unpacked whole.
        Damaged = -8,
    };

    /// A download that brings fewer bytes a second than this, over any stretch of `SlowSeconds`, fails as a broken
    /// transfer: a trickle that would never end. The slowest honest network, a phone on 2G, brings ten times as
    /// many, and a stretch this long rides out the pauses of a weak signal.
    static constexpr std::int64_t MinBytesPerSecond = 400;
    static constexpr double SlowSeconds = 60;

    static VLDownloader* shared();

    /// The localization key of the text that tells a user why a download failed with `code`.
    static const char* getFailureTextKey(int code);

    /// Creates the file's folder when it is missing. Returns the id that `cancelDownload` takes. A folder that a link
    /// leads out of the writable folder gets nothing: the download fails with `FileFailed`. The download fails
    /// with `TooLarge` once the file is known to be longer than `maxBytes`.
    std::string downloadFile(const std::string& url, const std::string& storagePath, SuccessCallback onSuccess,
                             ErrorCallback onError, ProgressCallback onProgress = {},
                             std::int64_t maxBytes = VLTransferLimits::Document);

    /// Downloads an archive of at most `VLTransferLimits::KitArchive` and unzips it into the folder, which is left as
    /// it was unless every file is whole and `unzip` accepts them; otherwise the download fails as a damaged archive.
    std::string downloadZipFolder(const std::string& url, const std::string& destination, SuccessCallback onSuccess,
                                  ErrorCallback onError, ProgressCallback onProgress = {},
                                  VLStagedUnzip::Options unzip = {});

    /// None of the download's callbacks runs afterwards.
    void cancelDownload(const std::string& id);

    /// Forgets a download without stopping it.
    void finishDownload(const std::string& id);

private:
    struct VLDownloadTask {
        std::string id;
        std::shared_ptr<engine::DownloadTask> task;
        ProgressCallback onProgress;
        SuccessCallback onSuccess;
        ErrorCallback onError;
    };

    VLDownloader();

    engine::Downloader::Callbacks makeEngineCallbacks();
    /// Runs `step` on the engine thread with a copy of the download's entry, if it still has one by then.
    void post(const std::string& name, const std::string& id, std::function<void(const VLDownloadTask&)> step);

    std::map<std::string, VLDownloadTask> tasks_;
    int nextId_ = 1;
    engine::Downloader downloader_;
};
