#pragma once

#include "Models/VLPadsKit.h"
#include "engine/Color.h"

#include <string>
#include <vector>

/// A kit that a user made. Its id is its key on the server.
class VLUserKit : public VLPadsKit {
public:
    const engine::Color3& getColor() const { return color_; }
    void setColor(const engine::Color3& color) { color_ = color; }

    /// The id in the kit's share link. Empty until the kit has been saved on the server.
    const std::string& getShortId() const { return shortId_; }
    void setShortId(const std::string& id) { shortId_ = id; }

    int getDownloads() const { return downloads_; }
    void setDownloads(int downloads) { downloads_ = downloads; }

private:
    engine::Color3 color_{0, 0, 0};
    std::string shortId_;
    int downloads_ = 0;
};

using VLUserKitList = std::vector<engine::RefPtr<VLUserKit>>;
