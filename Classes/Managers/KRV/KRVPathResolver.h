#pragma once

#include "Managers/VLPadsPathResolver.h"

class KRVKit;

/// Korvo's files, and its endpoints over the base URLs of the settings.
class KRVPathResolver : public VLPadsPathResolver {
public:
    /// In the writable folder.
    static constexpr const char* RecentKitsFileName = "recent_kits.json";

    std::string getDBPath() const override;
    std::string getUserKitDBPath() const override;
    std::string getLessonPath(const VLKit* kit) const;
    /// Where the song's preview is kept, apart from the kit's files.
    std::string getSoundtrackPath(const KRVKit* kit) const;

    std::string getInitialTutorialResourcePath() const override;
    std::string getInitialDBResourcePath() const override;
    std::string getInitialKitResourcePath() const override;

    std::string getApiUrl() const override;
    std::string getDownloadUrl(const VLKit* kit) const override;
    std::string getTutorialDownloadUrl(const VLKit* kit) const override;
    std::string getLessonDownloadUrl(const VLKit* kit) const;
    std::string getShareKitBaseUrl() const override;

protected:
    std::vector<std::string> getReservedNames() const override;
};
