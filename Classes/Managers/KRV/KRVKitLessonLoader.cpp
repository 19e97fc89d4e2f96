/*
 * Loads a kit's lessons from the stored file, or downloads that file first. createKitLesson picks
 * the way; both ways meet in readKitLesson and, on success, in finishLoad, which marks the lessons
 * as current before the caller hears of them. A non-empty downloadId_ means that a download is
 * running, and finishDownload ends that state together with the loading overlay.
 */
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

/// What the user reads of a lessons file that does not load.
constexpr const char* DamagedMessage = "app.class.cannot_read_lessons";

const KRVPathResolver* getPaths() {
    return KRVPadsAppManager::shared()->getPathResolver();
}

} // namespace

// Cancelling also drops a queued failure report, which holds this object's pointer, and takes the
// overlay down.
KRVKitLessonLoader::~KRVKitLessonLoader() {
    cancelDownload();
}

void KRVKitLessonLoader::createKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError) {
    VLDebug::log(VL_TAG, "BEGIN", true);
    const auto* productKit = dynamic_cast<KRVKit*>(kit);
    // A kit that is not a KRVKit has no such mark and counts as current.
    const bool dirty = productKit && productKit->isLessonsDirty();
    auto stored = !dirty && VLFile::exists(getPaths()->getLessonPath(kit)) ? readKitLesson(kit) : nullptr;
    // A damaged file is fetched again, as a missing one is.
    if (stored)
        finishLoad(kit, std::move(stored), onLoaded);
    else
        downloadKitLesson(kit, onLoaded, onError);
    VLDebug::log(VL_TAG, dirty ? "lesson dirty - END" : "END", true);
}

void KRVKitLessonLoader::downloadKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError) {
    VL_TRACE();
    // Must come before show(), because cancelling hides the overlay and would otherwise hide the
    // new one.
    cancelDownload();
    VLLoadComponent::show();

    // The loader is idle before either callback runs, since a callback may start the next download.
    const auto onSuccess = [this, kit = engine::RefPtr(kit), onLoaded, onError](const std::string&) {
        finishDownload();
        // The captured RefPtr has kept the kit referenced during the download.
        loadKitLesson(kit, onLoaded, onError);
    };
    const auto onFailure = [this, onError](int code, const std::string& message) {
        // The failure is passed on through VLCocosThread, so its turn may come after a cancel; the
        // guard lets cancelAll() drop it then.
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

// A file that does not read right after its download is reported and not fetched again, so a
// damaged file on the server cannot cause an endless loop.
void KRVKitLessonLoader::loadKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError) {
    VL_TRACE();
    if (auto lessons = readKitLesson(kit))
        finishLoad(kit, std::move(lessons), onLoaded);
    else
        onError(DamagedMessage);
}

std::shared_ptr<KRVKitLesson> KRVKitLessonLoader::readKitLesson(VLPadsKit* kit) {
    auto document = VLJson::document();
    if (!VLJson::parseFile(getPaths()->getLessonPath(kit), document)) {
        VLDebug::error(VL_TAG, "Failed to load kit lesson json!", true);
        return nullptr;
    }
    auto lessons = VLKitLessonParser().parse(document, kit);
    if (!lessons)
        VLDebug::error(VL_TAG, "Failed to parse kit lesson json!", true);
    return lessons;
}

void KRVKitLessonLoader::finishLoad(VLPadsKit* kit, std::shared_ptr<KRVKitLesson> lessons, const OnLoaded& onLoaded) {
    // Done before the callback, so that a load started from within it finds the kit current.
    if (auto* productKit = dynamic_cast<KRVKit*>(kit))
        productKit->cleanLessons();
    onLoaded(std::move(lessons));
}

void KRVKitLessonLoader::cancelDownload() {
    VL_TRACE();
    // With no download running, the overlay is left alone, as another part of the app may be
    // showing it.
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
