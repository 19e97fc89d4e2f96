#pragma once

#include "Misc/VLLifetime.h"
#include "ui/Loader.h"

/// The app's loader. It also takes http and https URLs, whose pictures it downloads once and keeps for good in the
/// writable folder's "images", under their own file names.
class VLGLoader : public ui::Loader {
public:
    ~VLGLoader() override;

protected:
    void loadExternal() override;
    void freeExternal() override;

private:
    void showCopy(const std::string& path);
    void cancelPendingDownload();

    std::string downloadId_;
    VLLifetime decoding_;
};
