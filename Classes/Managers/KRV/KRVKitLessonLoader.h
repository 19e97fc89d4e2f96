#pragma once

#include "Misc/VLLifetime.h"

#include <functional>
#include <memory>
#include <string>

class KRVKitLesson;
class VLPadsKit;

/// Turns a kit into its lessons, downloading the lessons file first when it must, one at a time.
/// One of the two callbacks runs, unless the download is cancelled; an error is the localization key of a text for
/// the user. Engine thread only.
class KRVKitLessonLoader {
public:
    using OnLoaded = std::function<void(std::shared_ptr<KRVKitLesson>)>;
    using OnError = std::function<void(const std::string&)>;

    ~KRVKitLessonLoader();

    /// Loads the stored file when it is there, current and readable, and downloads it otherwise.
    void createKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError);
    /// Cancels a running download, then downloads behind the loading overlay, and loads.
    void downloadKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError);
    /// Answers before it returns. Only success marks the kit's lessons as current.
    void loadKitLesson(VLPadsKit* kit, const OnLoaded& onLoaded, const OnError& onError);
    void cancelDownload();

private:
    /// Null, and the reason logged, when the stored file does not load.
    static std::shared_ptr<KRVKitLesson> readKitLesson(VLPadsKit* kit);
    static void finishLoad(VLPadsKit* kit, std::shared_ptr<KRVKitLesson> lessons, const OnLoaded& onLoaded);
    void finishDownload();

    std::string downloadId_;
    VLLifetime lifetime_;
};
