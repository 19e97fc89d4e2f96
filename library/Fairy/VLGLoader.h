#pragma once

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
    void cancelPendingDownload();

    std::string downloadId_;
};
