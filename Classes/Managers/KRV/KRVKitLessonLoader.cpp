#include "Managers/KRV/KRVKitLessonLoader.h"

#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/VLKitLessonParser.h"
#include "Network/VLDownloader.h"
#include "UI/VLLoadComponent.h"

namespace {

const KRVPathResolver* getPaths() {
    return KRVPadsAppManager::shared()->getPathResolver();
}

} // namespace

KRVKitLessonLoader::~KRVKitLessonLoader() {
    cancelDownload();
}

void KRVKitLessonLoader::createKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError) {
    VLDebug::log(VL_TAG, "BEGIN", true);
    const auto* productKit = dynamic_cast<KRVKit*>(kit);
    const bool dirty = productKit && productKit->isLessonsDirty();
    if (dirty || !VLFile::exists(getPaths()->getLessonPath(kit)))
        downloadKitLesson(kit, onLoaded, onError);
    else
        loadKitLesson(kit, onLoaded, onError);
    VLDebug::log(VL_TAG, dirty ? "lesson dirty - END" : "END", true);
}

void KRVKitLessonLoader::downloadKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError) {
    VL_TRACE();
    cancelDownload();
    VLLoadComponent::show();

    // The loader is idle before either callback runs, since a callback may start the next download.
    const auto onSuccess = [this, kit = engine::RefPtr(kit), onLoaded, onError](const std::string&) {
        finishDownload();
        loadKitLesson(kit, onLoaded, onError);
    };
    const auto onFailure = [this, onError](int code, const std::string& message) {
        VLCocosThread::invoke("download kit lesson error", lifetime_.guard([this, onError, code, message] {
            finishDownload();
            // The transport's own words are for the log; they would mean nothing in the alert that follows.
            VLDebug::error(VL_TAG, message, true);
            onError(VLDownloader::getFailureTextKey(code));
        }));
    };
    downloadId_ = VLDownloader::shared()->downloadFile(getPaths()->getLessonDownloadUrl(kit),
                                                       getPaths()->getLessonPath(kit), onSuccess, onFailure);
}

void KRVKitLessonLoader::loadKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError) {
    VL_TRACE();
    const auto fail = [&](const std::string& message) {
        VLDebug::error(VL_TAG, message, true);
        onError(message);
    };
    auto document = VLJson::document();
    if (!VLJson::parseFile(getPaths()->getLessonPath(kit), document))
        return fail("Failed to load kit lesson json!");
    const auto lessons = VLKitLessonParser().parse(document, kit);
    if (!lessons)
        return fail("Failed to parse kit lesson json!");

    if (auto* productKit = dynamic_cast<KRVKit*>(kit))
        productKit->cleanLessons();
    onLoaded(lessons);
}

void KRVKitLessonLoader::cancelDownload() {
    VL_TRACE();
    if (downloadId_.empty())
        return;
    VLDownloader::shared()->cancelDownload(downloadId_);
    lifetime_.cancelAll();
    finishDownload();
}

void KRVKitLessonLoader::finishDownload() {
    downloadId_.clear();
    VLLoadComponent::hide();
}
