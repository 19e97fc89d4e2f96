/*
 * Downloads URLs into files, writing to a temporary path and renaming it once the reply is
 * complete. `download` queues a task on the shared transfer loop, whose thread then asks for its
 * turn, feeds it bytes and finishes it, so the callbacks run there. The one exception is an empty
 * URL or path, which is reported on the caller's thread before `download` returns.
 */
#include "engine/Downloader.h"

#include "network/TransferLoop.h"

#include <cerrno>
#include <cstdio>
#include <set>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

// Shared by the downloader and its tasks, so a task still under way keeps the hints and callbacks
// alive after the downloader is gone.
struct Downloader::State {
    Hints hints;
    Callbacks callbacks;
    /// The storage paths being written. Network thread only.
    std::set<std::string> busy;
};

class Downloader::FileTransfer final : public DownloadTask, public network::Transfer {
public:
    // The base is initialised before `state_`, so the hints are read before the pointer is moved
    // from.
    FileTransfer(std::shared_ptr<State> state, const std::string& source, std::int64_t maxBytes)
        : Transfer({.route = network::routeTo(source),
                    .connectTimeout = state->hints.timeoutSeconds,
                    .readTimeout = state->hints.timeoutSeconds,
                    .maxBytes = maxBytes,
                    .minBytesPerSecond = state->hints.minBytesPerSecond,
                    .slowSeconds = state->hints.slowSeconds}),
          state_(std::move(state)) {}

    // Covers a task that is dropped without `finish`, as at the end of the process: its temporary
    // file goes too.
    ~FileTransfer() override { discardFile(); }

    void cancel() override { network::TransferLoop::shared()->cancel(*this); }

    void fail(Error error, int internalCode, const std::string& message) const {
        if (state_->callbacks.onError)
            state_->callbacks.onError(*this, error, internalCode, message);
    }

private:
    // Two downloads to one path would share their temporary file, so they take turns.
    bool claimTurn() override {
        // Room is checked first because the insertion already takes the path; the other way round,
        // a refused task would leave its path busy. With a limit of 3 and two paths busy, a new
        // path gets in and a repeated one waits.
        hasTurn_ = state_->busy.size() < state_->hints.maxConcurrentTasks && state_->busy.insert(storagePath).second;
        return hasTurn_;
    }

    bool receive(std::string_view bytes) override {
        // The body of an error reply is written as well; `finish` throws it away.
        return openFile() && check(std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size());
    }

    void progress(std::int64_t received, std::int64_t expected) override {
        if (state_->callbacks.onProgress)
            state_->callbacks.onProgress(*this, received, expected);
    }

    void finish(const Outcome& outcome) override {
        // Storing comes before discarding, which then finds no open file and leaves the result
        // alone.
        const bool stored = outcome.error.empty() && storeFile();
        discardFile();
        // A task cancelled while it waited has no turn, and its path may belong to another one
        // that is still writing.
        if (hasTurn_)
            state_->busy.erase(storagePath);

        // The order picks the cause. A file already stored counts as success even if a cancel came
        // late, and a failed write is named by its own error rather than by the transport error it
        // provoked.
        if (stored) {
            if (state_->callbacks.onSuccess)
                state_->callbacks.onSuccess(*this);
        } else if (isCancelled()) {
            fail(Cancelled, outcome.transportCode, "The download was cancelled.");
        } else if (fileError_) {
            fail(fileError_ == ENOSPC || fileError_ == EDQUOT ? DiskFull : FileFailed, fileError_,
                 "The file could not be written: " + std::generic_category().message(fileError_));
        } else if (outcome.transportCode == CURLE_FILESIZE_EXCEEDED) {
            fail(TooLarge, outcome.transportCode, outcome.error);
        } else if (outcome.transportCode == CURLE_TOO_MANY_REDIRECTS) {
            fail(Redirected, outcome.transportCode, outcome.error);
        } else if (outcome.status) {
            fail(Refused, outcome.status, outcome.error);
        } else {
            fail(TransferFailed, outcome.transportCode, outcome.error);
        }
    }

    std::string temporaryPath() const { return storagePath + state_->hints.temporarySuffix; }

    // Must directly follow the call it judges, before anything else can change `errno`.
    bool check(bool succeeded) {
        if (!succeeded)
            fileError_ = errno;
        return succeeded;
    }

    bool openFile() {
        // Opened once, at the first bytes; mode `w` empties whatever an earlier run left there.
        if (!file_)
            file_ = std::fopen(temporaryPath().c_str(), "wbe");
        return check(file_ != nullptr);
    }

    bool storeFile() {
        // Opening here gives an empty reply its empty file. The data is flushed and synced before
        // the rename, so the final path does not show a partial file. Closing comes last: if a
        // step fails, `file_` is still set and `discardFile` removes the temporary file.
        if (!openFile() || !check(std::fflush(file_) == 0 && fsync(fileno(file_)) == 0 &&
                                  std::rename(temporaryPath().c_str(), storagePath.c_str()) == 0))
            return false;
        std::fclose(std::exchange(file_, nullptr));
        return true;
    }

    void discardFile() {
        // Without an open file there is nothing of this task's to remove, and the temporary path
        // may be in use by another.
        if (!file_)
            return;
        std::fclose(std::exchange(file_, nullptr));
        std::remove(temporaryPath().c_str());
    }

    std::shared_ptr<State> state_;
    bool hasTurn_ = false;
    std::FILE* file_ = nullptr;
    int fileError_ = 0;
};

Downloader::Downloader(Hints hints, Callbacks callbacks)
    : state_(std::make_shared<State>(State{std::move(hints), std::move(callbacks), {}})) {}

std::shared_ptr<DownloadTask> Downloader::download(const std::string& url, const std::string& storagePath,
                                                   const std::string& identifier, std::int64_t maxBytes) {
    auto task = std::make_shared<FileTransfer>(state_, url, maxBytes);
    // The fields are filled in before `add`, since the network thread reads `storagePath` as soon
    // as it offers the turn.
    task->identifier = identifier;
    task->url = url;
    task->storagePath = storagePath;
    if (url.empty() || storagePath.empty())
        task->fail(InvalidArguments, 0, "URL or storage path is empty.");
    else
        network::TransferLoop::shared()->add(task);
    return task;
}

} // namespace engine
