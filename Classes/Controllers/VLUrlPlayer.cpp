/*
 * Plays a sound from its local file, downloading it first when the file is absent. One download
 * can be in progress, known by its id and URL; asking for another sound cancels it. `done` hears
 * whether the file was available, not whether it played to the end.
 */
#include "Controllers/VLUrlPlayer.h"

#include "Audio/VLStreamedPlayer.h"
#include "Misc/VLFile.h"
#include "Network/VLDownloader.h"

#include <utility>

VLUrlPlayer::~VLUrlPlayer() {
    // The download's callbacks hold `this`, so it must not outlive the player.
    cancelDownload();
}

void VLUrlPlayer::play(const std::string& url, const std::string& localPath, Done done) {
    const auto start = [this, localPath, done = std::move(done)](bool available) {
        if (available)
            playFrom(localPath);
        if (done)
            done(available);
    };
    if (!VLFile::exists(localPath))
        return downloadFrom(url, localPath, start);
    // A download still going for another sound would start that one over this.
    cancelDownload();
    start(true);
}

void VLUrlPlayer::downloadFrom(const std::string& url, const std::string& localPath, Done done) {
    // A repeated request leaves the running download alone, and its own `done` is dropped.
    if (isDownloadingFrom(url))
        return;
    cancelDownload();

    const auto finish = [this, done = std::move(done)](bool downloaded) {
        // Cleared before `done` runs, so that it finds no download in progress and can start the
        // next.
        downloadId_.clear();
        downloadingUrl_.clear();
        if (done)
            done(downloaded);
    };
    downloadingUrl_ = url;
    downloadId_ = VLDownloader::shared()->downloadFile(
        url, localPath, [finish](const std::string&) { finish(true); },
        [finish](int, const std::string&) { finish(false); }, {}, VLTransferLimits::Sound);
}

void VLUrlPlayer::playFrom(const std::string& path) {
    playingPath_ = path;
    player_ = VLStreamedPlayer::createShared(path);
    player_->play();
}

void VLUrlPlayer::stop() {
    cancelDownload();
    // Let go of first, so that its stop callback already finds nothing playing.
    if (const auto player = std::exchange(player_, nullptr))
        player->stop();
}

bool VLUrlPlayer::isPlayingFrom(const std::string& path) const {
    return path == playingPath_ && player_ && player_->isPlaying();
}

bool VLUrlPlayer::isDownloadingFrom(const std::string& url) const {
    return url == downloadingUrl_ && !downloadId_.empty();
}

void VLUrlPlayer::cancelDownload() {
    downloadingUrl_.clear();
    // The id is emptied before the call, so a callback from the cancelling finds no download.
    if (!downloadId_.empty())
        VLDownloader::shared()->cancelDownload(std::exchange(downloadId_, {}));
}
