#pragma once

#include <functional>
#include <memory>
#include <string>

class VLStreamedPlayer;

/// Plays one remote sound at a time, downloading it first when it has no local copy. Engine thread only.
class VLUrlPlayer {
public:
    using Done = std::function<void(bool)>;

    VLUrlPlayer() = default;
    VLUrlPlayer(const VLUrlPlayer&) = delete;
    VLUrlPlayer& operator=(const VLUrlPlayer&) = delete;
    ~VLUrlPlayer();

    /// `done` gets false when the download fails. It is dropped when `url` is already on its way, and when the
    /// player is stopped, given another sound or destroyed before the download ends.
    void play(const std::string& url, const std::string& localPath, Done done);
    /// Only downloads, cancelling any other download of this player.
    void downloadFrom(const std::string& url, const std::string& localPath, Done done);
    void playFrom(const std::string& path);
    /// Stops the sound and gives up a download, which would otherwise start to play when it ends.
    void stop();

    bool isPlayingFrom(const std::string& path) const;
    bool isDownloadingFrom(const std::string& url) const;

    /// Null while nothing plays.
    const std::shared_ptr<VLStreamedPlayer>& getPlayer() const { return player_; }

private:
    void cancelDownload();

    std::shared_ptr<VLStreamedPlayer> player_;
    std::string downloadingUrl_;
    std::string playingPath_;
    std::string downloadId_;
};
