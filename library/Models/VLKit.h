#pragma once

#include "engine/Ref.h"

#include <string>
#include <vector>

/// A song's set of sounds, as the catalogue knows it.
class VLKit : public engine::Ref {
public:
    /// The server's integer id as decimal text; for a user kit, its server key.
    const std::string& getId() const { return id_; }
    void setId(const std::string& id) { id_ = id; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    const std::string& getAuthorName() const { return authorName_; }
    void setAuthorName(const std::string& name) { authorName_ = name; }

    const std::string& getMusicName() const { return musicName_; }
    void setMusicName(const std::string& name) { musicName_ = name; }

    /// The name of its folder in the writable folder, decided when it was first downloaded; empty until then, and for
    /// user kits. Only the stored catalogue holds it.
    const std::string& getFolder() const { return folder_; }
    void setFolder(const std::string& folder) { folder_ = folder; }

    /// Whether the kit's sounds are on disk.
    bool isDownloaded() const { return downloaded_; }
    void setIsDownloaded(bool downloaded) { downloaded_ = downloaded; }

    /// Whether the server has withdrawn the kit.
    bool isDeleted() const { return deleted_; }
    void setIsDeleted(bool deleted) { deleted_ = deleted; }

private:
    std::string id_;
    std::string name_;
    std::string authorName_;
    std::string musicName_;
    std::string folder_;
    bool downloaded_ = false;
    bool deleted_ = false;
};

using VLKitList = std::vector<engine::RefPtr<VLKit>>;
