#include "Fairy/VLGLoader.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Network/DownloadManager.h"
#include "engine/Texture.h"

#include <utility>

VLGLoader::~VLGLoader() {
    cancelPendingDownload();
}

void VLGLoader::loadExternal() {
    cancelPendingDownload();
    if (!getUrl().starts_with("http")) {
        Loader::loadExternal();
        return;
    }

    const std::string name = VLPath::lastComponent(getUrl());
    if (!VLPath::isPlainFileName(name)) {
        onExternalLoadFailed();
        return;
    }
    const std::string cachePath = VLDirectory::getWritablePath("images/", false) + name;
    if (VLFile::exists(cachePath)) {
        showCopy(cachePath);
        return;
    }

    downloadId_ = DownloadManager::shared()->downloadFile(
        getUrl(), cachePath,
        [this](const std::string& path) {
            downloadId_.clear();
            showCopy(path);
        },
        [this](int, const std::string&) {
            downloadId_.clear();
            onExternalLoadFailed();
        });
}

// A row of covers that scrolls into view takes longer to decode than a frame lasts.
void VLGLoader::showCopy(const std::string& path) {
    engine::Texture::preload(path, decoding_.watch(), [this, path] { setUrl(path); });
}

void VLGLoader::freeExternal() {
    // A recycled card that now shows a package item, or nothing, must not get its old cover after all.
    cancelPendingDownload();
    Loader::freeExternal();
}

void VLGLoader::cancelPendingDownload() {
    decoding_.cancelAll();
    if (!downloadId_.empty())
        DownloadManager::shared()->cancelDownload(std::exchange(downloadId_, {}));
}
