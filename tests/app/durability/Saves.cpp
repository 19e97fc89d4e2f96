#include "Saves.h"

#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Network/VLDownloader.h"
#include "Scenes/VLSaveRecordScene.h"
#include "UI/VLLoadComponent.h"
#include "engine/ZipReader.h"

#include <gtest/gtest.h>

namespace test {
namespace {

KRVPadsAppManager& manager() {
    return *KRVPadsAppManager::shared();
}

KRVKit* kit(int id) {
    return static_cast<KRVKit*>(manager().getDatabase()->getKit(std::to_string(id)));
}

// User data: a score for one more lesson.

constexpr float Score = 0.75f;

void saveScore(App&, int number) {
    KRVKitLessonUtils::setLessonPrecision(kit(1), number, Score);
}

bool holdsScores(App&, int count) {
    for (int lesson = 0; lesson <= count; ++lesson) {
        if (KRVKitLessonUtils::getLessonPrecision(kit(1), lesson) != (lesson < count ? Score : 0))
            return false;
    }
    return true;
}

// The catalogue: the favourites count in Gray code, which flips one at a time.

constexpr int KitCount = 8;

bool isFavoriteAfter(int count, int id) {
    const int position = count % (1 << KitCount);
    return ((position ^ position >> 1) >> (id - 1) & 1) != 0;
}

void flipFavorite(App&, int number) {
    for (int id = 1; id <= KitCount; ++id) {
        if (isFavoriteAfter(number, id) != isFavoriteAfter(number + 1, id))
            manager().favoriteKit(kit(id));
    }
}

bool holdsFavorites(App&, int count) {
    for (int id = 1; id <= KitCount; ++id) {
        if (!kit(id) || kit(id)->isFavorite() != isFavoriteAfter(count, id))
            return false;
    }
    return true;
}

// A kit: downloaded and deleted in turn.

void downloadOrDeleteKit(App& app, int number) {
    if (number % 2)
        return manager().getFileManager()->deleteKit(kit(2));
    const KRVPathResolver& paths = *manager().getPathResolver();
    bool ended = false;
    const auto end = [&](auto&&...) { ended = true; };
    VLDownloader::shared()->downloadZipFolder(paths.getDownloadUrl(kit(2)), paths.getUnzipDestination(kit(2)), end, end,
                                              {});
    ASSERT_TRUE(app.stepUntil([&] { return ended; }, 120));
}

bool holdsKit(App&, int count) {
    const std::string folder = manager().getPathResolver()->getKitPath(kit(2));
    if (count % 2 == 0)
        return !kit(2)->isDownloaded() && !VLDirectory::exists(folder);
    const auto archive = engine::ZipReader::open(
        VLFile::readString(KORVO_SHARE_DIR "/content/kits/" + kit(2)->getName() + "/Sounds_OGG.zip"));
    const auto& names = archive->getEntryNames();
    return kit(2)->isDownloaded() && std::all_of(names.begin(), names.end(), [&](const std::string& name) {
               return archive->read(name) == VLFile::readString(folder + name);
           });
}

// A user's kit: added and deleted in turn.

void addOrDeleteUserKit(App&, int number) {
    if (number % 2)
        return manager().getFileManager()->deleteKit(manager().getDatabase()->getUserKit("mine"));
    auto* mine = engine::create<VLUserKit>();
    mine->setId("mine");
    VLDirectory::create(manager().getPathResolver()->getKitPath(mine));
    if (!VLFile::writeString("{}", manager().getPathResolver()->getDataJsonPath(mine)))
        return;
    manager().getDatabase()->addOrUpdateUserKit(mine);
    manager().saveUserKitsDB();
}

bool holdsUserKit(App&, int count) {
    const VLUserKit* mine = manager().getDatabase()->getUserKit("mine");
    const bool downloaded = mine && mine->isDownloaded();
    return downloaded == (count % 2 == 1) &&
           (!downloaded || VLFile::readString(manager().getPathResolver()->getDataJsonPath(mine)) == "{}");
}

// A recording: one more take, through the screens.

constexpr float TakeSeconds = 0.5f;

std::string takeName(int number) {
    return "Take " + std::to_string(number);
}

void record(App& app, int number) {
    // A kill between the audio and its description leaves audio that is not listed, and the app asks to replace it.
    VLFile::remove(app.path("Recordings/" + takeName(number) + ".flac"));
    app.goToPads();
    app.advance(1);
    Ui::tap("navigationBar.btnRecorder");
    app.advance(TakeSeconds);
    Ui::tap("navigationBar.btnRecorder");
    ASSERT_TRUE(app.stepUntil(
        [] { return dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running()) && !VLLoadComponent::isUp(); }, 120));
    Ui::get("inputText.n3").setText(takeName(number));
}

void saveRecording(App&, int) {
    Ui::tap("btnSave");
}

bool holdsRecordings(App& app, int count) {
    for (int number = 0; number < count; ++number) {
        const std::string take = app.path("Recordings/" + takeName(number) + ".flac");
        if (!VLFile::exists(take) || std::abs(Clip::read(take).seconds() - TakeSeconds) > 0.1)
            return false;
    }
    return std::ssize(manager().getFileManager()->getRecordings()) == count;
}

} // namespace

const std::vector<Save>& saves() {
    static const std::vector<Save> table = {
        {"a lesson score", nullptr, saveScore, holdsScores},
        {"the catalogue", nullptr, flipFavorite, holdsFavorites},
        {"a kit", nullptr, downloadOrDeleteKit, holdsKit},
        {"a user's kit", nullptr, addOrDeleteUserKit, holdsUserKit},
        {"a recording", record, saveRecording, holdsRecordings},
    };
    return table;
}

} // namespace test
