#pragma once

#include "Audio/VLPlayer.h"

#include <string>

/// Plays a file as it reads it from storage. It is never ready when the file cannot be opened.
class VLStreamedPlayer : public VLPlayer {
public:
    static std::unique_ptr<VLStreamedPlayer> createUnique(const std::string& path);
    static std::shared_ptr<VLStreamedPlayer> createShared(const std::string& path);

    explicit VLStreamedPlayer(std::string path);

    void createImplementation() override;
    void destroyImplementation() override;

private:
    std::string filePath_;
};
