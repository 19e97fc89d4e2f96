#pragma once

#include "Audio/VLStreamedPlayer.h"
#include "Controllers/VLUrlPlayer.h"
#include "Models/VLDeviceSound.h"
#include "engine/Scheduler.h"

#include <limits>
#include <optional>
#include <utility>

enum class VLPreviewStatus { Idle = 0, Downloading = 1, Playing = 2, Failed = 3 };

/// Plays the preview of one item of a list at a time, and reports each item's status to one callback.
/// Engine thread only.
template <typename Key>
class VLAudioPreviewer {
public:
    using Status = VLPreviewStatus;
    using StatusCallback = std::function<void(Key, Status)>;

    explicit VLAudioPreviewer(StatusCallback onStatusChanged) : onStatusChanged_(std::move(onStatusChanged)) {
        engine::Scheduler::shared()->scheduleUpdate(this, [this](float) { stopWhenEnded(); });
    }
    virtual ~VLAudioPreviewer() { engine::Scheduler::shared()->unscheduleUpdate(this); }

    /// The key that stands for no item.
    virtual Key invalid_index() const { return std::numeric_limits<Key>::max(); }

    /// Reports the previous item idle, and this one downloading and then playing or failed.
    void play(Key key, const std::string& url, const std::string& localPath) {
        stop();
        current_ = key;
        url_ = url;
        localPath_ = localPath;
        report(key, Status::Downloading);
        player_.play(url, localPath, [this, key](bool downloaded) {
            const auto& sound = player_.getPlayer();
            const bool started = downloaded && sound && (sound->isReady() || sound->isPlaying());
            if (started)
                sound->setLooping(looping_);
            report(key, started ? Status::Playing : Status::Failed);
        });
    }

    /// Stops the item when it is the current one, and plays it otherwise. True when it is played.
    bool playOrToggle(Key key, const std::string& url, const std::string& localPath) {
        const bool starts = current_ != key;
        starts ? play(key, url, localPath) : stop();
        return starts;
    }
    bool playOrToggle(Key key, const VLDeviceSound* sound) {
        return playOrToggle(key, sound->getFilePath(), sound->getFilePath());
    }

    /// Also gives up a download. Reports the invalid key when no item is current.
    void stop() {
        player_.stop();
        report(std::exchange(current_, std::nullopt).value_or(invalid_index()), Status::Idle);
    }

    /// Never `Failed`, which only the callback reports.
    Status statusOf(const Key& key) const {
        if (current_ != key)
            return Status::Idle;
        if (player_.isPlayingFrom(localPath_))
            return Status::Playing;
        return player_.isDownloadingFrom(url_) ? Status::Downloading : Status::Idle;
    }

    bool isCurrentlyPlaying() const { return current_.has_value(); }
    Key getCurrentKey() const { return current_.value_or(invalid_index()); }
    /// Null while nothing plays.
    const std::shared_ptr<VLStreamedPlayer>& getAudioPlayer() const { return player_.getPlayer(); }
    /// Counts from the next preview on.
    void setLooping(bool looping) { looping_ = looping; }

private:
    void report(const Key& key, Status status) const {
        if (onStatusChanged_)
            onStatusChanged_(key, status);
    }

    void stopWhenEnded() {
        if (player_.getPlayer() && current_ && statusOf(*current_) == Status::Idle)
            stop();
    }

    VLUrlPlayer player_;
    std::optional<Key> current_;
    StatusCallback onStatusChanged_;
    std::string url_;
    std::string localPath_;
    bool looping_ = false;
};
