/*
 * Runs file downloads on the engine's downloader and reports their outcome to the caller's
 * callbacks. `downloadFile` files a started download in `tasks_` under a new id, and the engine's
 * callbacks go through `post`, which looks that id up on the engine thread, so the entry's
 * presence decides whether a callback still runs. Success and error end with `finishDownload`,
 * which drops the entry, as a cancel does. A zip download is a plain one whose success callback
 * unpacks the archive and then calls the caller's.
 */
#include "Network/VLDownloader.h"

#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "Misc/VLZip.h"
#include "Network/VLStagedUnzip.h"
#include "Network/VLUrl.h"

namespace {

constexpr const char* NotFound = "Could not cancel download. It was not found.";

// Failures without a case of their own count as a damaged archive.
int errorOf(VLZip::Failure failure) {
    switch (failure) {
    case VLZip::Failure::DiskFull: return VLDownloader::DiskFull;
    case VLZip::Failure::Unwritable: return VLDownloader::FileFailed;
    case VLZip::Failure::TooLarge: return VLDownloader::TooLarge;
    default: return VLDownloader::Damaged;
    }
}

} // namespace

VLDownloader* VLDownloader::shared() {
    // Never deleted, so the `this` that the engine callbacks capture stays valid until the process
    // ends.
    static auto* downloader = new VLDownloader;
    return downloader;
}

const char* VLDownloader::getFailureTextKey(int code) {
    switch (code) {
    case Refused: return "app.general.download_refused";
    case TooLarge: return "app.general.download_too_large";
    case DiskFull: return "app.general.disk_full";
    case FileFailed: return "app.general.download_unwritable";
    case Damaged: return "app.general.download_damaged";
    case Redirected: return "app.general.download_redirect_loop";
    // `InvalidArguments`, `TransferFailed` and codes not known here share the text about the
    // network.
    default: return "app.general.check_network";
    }
}

VLDownloader::VLDownloader()
    : downloader_({.maxConcurrentTasks = 6,
                   .timeoutSeconds = 5,
                   .minBytesPerSecond = MinBytesPerSecond,
                   .slowSeconds = SlowSeconds,
                   .temporarySuffix = "_downloading"},
                  makeEngineCallbacks()) {}

engine::Downloader::Callbacks VLDownloader::makeEngineCallbacks() {
    engine::Downloader::Callbacks callbacks;
    callbacks.onProgress = [this](const engine::DownloadTask& task, std::int64_t received, std::int64_t expected) {
        // Without a known size there is no fraction to report, and a zero would become the
        // divisor.
        if (expected <= 0)
            return;
        // 50 of 200 bytes report 0.25. At 200 of 200 the fraction is 1 and is held back, as
        // `onSuccess` tells of completion; with large files the float can round up to 1 shortly
        // before the end.
        const float fraction = static_cast<float>(received) / static_cast<float>(expected);
        post("Download progress", task.identifier, [fraction](const VLDownloadTask& entry) {
            if (fraction < 1 && entry.onProgress)
                entry.onProgress(fraction);
        });
    };
    callbacks.onSuccess = [this](const engine::DownloadTask& task) {
        VLDebug::verb(VL_TAG, "Download success. ID: " + task.identifier + "path: " + task.storagePath, true);
        post("Download success", task.identifier, [this](const VLDownloadTask& entry) {
            if (entry.onSuccess)
                entry.onSuccess(entry.task->storagePath);
            // Comes after the callback, so the download's id is still known while that runs. If
            // the callback cancelled the download, this finds nothing and only logs a warning.
            finishDownload(entry.id);
        });
    };
    callbacks.onError = [this](const engine::DownloadTask& task, int code, int internalCode,
                               const std::string& reason) {
        VLDebug::error(VL_TAG,
                       "Download failed. ID: " + task.identifier + "Code = " + std::to_string(internalCode) +
                           ". Reason = " + reason,
                       true);
        // The caller gets `code`, while `internalCode` goes to the log alone.
        post("Download error", task.identifier, [this, code, reason](const VLDownloadTask& entry) {
            if (entry.onError)
                entry.onError(code, reason);
            finishDownload(entry.id);
        });
    };
    return callbacks;
}

void VLDownloader::post(const std::string& name, const std::string& id,
                        std::function<void(const VLDownloadTask&)> step) {
    VLCocosThread::invoke(name, [this, id, step = std::move(step)] {
        // A cancelled or finished download has no entry, so a step still queued for it does
        // nothing. The step gets a copy because it may erase the entry, which would otherwise
        // destroy a callback while it runs.
        if (const auto found = tasks_.find(id); found != tasks_.end())
            step(VLDownloadTask(found->second));
    });
}

std::string VLDownloader::downloadFile(const std::string& url, const std::string& storagePath,
                                       SuccessCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress,
                                       std::int64_t maxBytes) {
    const std::string folder = VLPath::removeLastComponent(storagePath);
    const std::string id = std::to_string(nextId_++);
    // A link may lead anywhere, and what comes from the network is written only into the app's own folder.
    if (VLDirectory::leadsOutOfWritablePath(folder)) {
        VLDebug::error(VL_TAG, "Not downloaded through a link out of the data folder: " + storagePath, true);
        VLCocosThread::invoke("Download refused", [onError = std::move(onError)] {
            if (onError)
                onError(FileFailed, "The file would be written through a link out of the data folder.");
        });
        return id;
    }
    if (!VLDirectory::exists(folder))
        VLDirectory::create(folder);

    VLDebug::log(VL_TAG, "Start downloading id: " + id + " url: " + VLUrl::maskSecrets(url), true);
    tasks_[id] = {id, downloader_.download(url, storagePath, id, maxBytes), std::move(onProgress), std::move(onSuccess),
                  std::move(onError)};
    return id;
}

std::string VLDownloader::downloadZipFolder(const std::string& url, const std::string& destination,
                                            SuccessCallback onSuccess, ErrorCallback onError,
                                            ProgressCallback onProgress, VLStagedUnzip::Options unzip) {
    // `onError` is copied and not moved because it is needed twice: here for a failed unpacking,
    // and below for a failed transfer.
    const auto unpack = [destination, onSuccess = std::move(onSuccess), onError,
                         unzip = std::move(unzip)](const std::string& archive) {
        VLDebug::verb(VL_TAG, "Zip file downloaded at:" + archive, true);
        auto failure = VLZip::Failure::None;
        const bool unzipped = VLStagedUnzip::unzip(archive, destination, unzip, &failure);
        // The archive goes whether or not it unpacked, and before the callbacks, so they cannot
        // count on it.
        VLFile::remove(archive);
        if (unzipped && onSuccess)
            onSuccess(destination);
        else if (!unzipped && onError)
            onError(errorOf(failure), "An error has occurred when unzipping file.");
    };
    // The UUID gives each archive its own file, so two downloads of the same kit at once do not
    // write over each other.
    return downloadFile(url, VLDirectory::getTemp("kit_download_" + VLString::uuid()), unpack, std::move(onError),
                        std::move(onProgress), VLTransferLimits::KitArchive);
}

void VLDownloader::cancelDownload(const std::string& id) {
    VLDebug::log(VL_TAG, "Cancel download with id = " + id, true);
    const auto found = tasks_.find(id);
    if (found == tasks_.end()) {
        VLDebug::warn(VL_TAG, NotFound, true);
        return;
    }
    // Stopped first, since `finishDownload` takes out the entry that `found` points to.
    found->second.task->cancel();
    finishDownload(id);
}

void VLDownloader::finishDownload(const std::string& id) {
    // Taken out before it dies: what its callbacks hold may start or cancel downloads on the way.
    if (const auto entry = tasks_.extract(id))
        VLDebug::log(VL_TAG, "Download removed: it was finished or cancelled", true);
    else
        VLDebug::warn(VL_TAG, NotFound, true);
}
