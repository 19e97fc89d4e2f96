#include "Saves.h"

#include "Audio/VLFlacFile.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/VLDeviceSound.h"
#include "Models/VLKitEditorPad.h"
#include "Models/VLPage.h"
#include "Models/VLSoundFile.h"
#include "Network/VLDownloader.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLKitEditorScene.h"
#include "Scenes/VLSaveRecordScene.h"
#include "UI/VLLoadComponent.h"
#include "engine/Director.h"
#include "engine/ZipReader.h"
#include "ui/List.h"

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

// A recording: one more take and its save, through the screens.

constexpr float TakeSeconds = 0.5f;

std::string takeName(int number) {
    return "Take " + std::to_string(number);
}

VLSaveRecordScene* loadedSaveScene() {
    auto* scene = dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running());
    return scene && !VLLoadComponent::isUp() ? scene : nullptr;
}

void goRecord(App& app, int number) {
    // A kill between the audio and its description leaves the audio, which the app would ask to replace.
    VLFile::remove(app.path("Recordings/" + takeName(number) + ".flac"));
    // A take that an earlier life left unsaved would be offered in place of a new one: the player lets it go.
    VLFile::remove(app.path("TempFiles/recordTemp.flac"));
    app.goToPads();
    app.advance(1);
}

void recordAndSave(App& app, int number) {
    KRVPadsScene& pads = *KRVPadsScene::shared();
    Ui::tap("navigationBar.btnRecorder");
    // Sound that goes to the disk while the take runs, and not only as it stops.
    Ui::tap(*pads.getPad(0));
    app.advance(TakeSeconds);
    if (pads.isRecording())
        Ui::tap("navigationBar.btnRecorder");
    // A take that could not be written stops with an alert, which leads on only when part of it was kept.
    ASSERT_TRUE(app.stepUntil([] { return loadedSaveScene() || Ui::isShowing("btn0"); }, 120));
    if (!loadedSaveScene()) {
        Ui::tap("btn0");
        app.step();
        if (VLBaseScene::running() == &pads)
            return;
        ASSERT_TRUE(app.stepUntil(loadedSaveScene, 120));
    }
    Ui::get("inputText.n3").setText(takeName(number));
    Ui::tap("btnSave");
}

bool holdsRecordings(App& app, int count) {
    for (int number = 0; number < count; ++number) {
        const std::string take = app.path("Recordings/" + takeName(number) + ".flac");
        // Each holds all that it says it does.
        const Clip sound = Clip::read(take);
        if (!VLFile::exists(take) || std::abs(sound.seconds() - TakeSeconds) > 0.1 ||
            !VLFlacFile::holdsExactly(take, sound.frames()))
            return false;
    }
    // What does not decode is listed as well, without a length: a file that only looks like a take, say.
    const auto listed = manager().getFileManager()->describeAndListRecordings();
    return std::count_if(listed.begin(), listed.end(), [](const auto& recording) {
               return !dynamic_cast<const VLSoundFile&>(*recording).getDuration().empty();
           }) == count;
}

// A kit of the user's own, edited again and again: its pads change in number and each sound in pitch.

/// The editor on a grid of cells, as a phone's layout would make it.
class GridEditor : public VLKitEditorScene {
public:
    Cell& cell(int index) const { return *cells_.at(static_cast<std::size_t>(index)); }

protected:
    void populatePadsAndListeners() override {
        for (const char* page : {"padsA", "padsB"}) {
            for (int count = 0; count < VLPage::PadCount; ++count) {
                auto* cell = getChild<ui::List>(page)->addItem()->as<Cell>();
                cell->setNumber(static_cast<int>(cells_.size()));
                cells_.push_back(cell);
            }
        }
    }
};

constexpr int MostEditedPads = 3;

int padsAfterEdit(int number) {
    return 2 + number % 2;
}

double pitchAfterEdit(int number, int pad) {
    return 300 + 150 * pad + 40 * (number % 4);
}

std::string editedKitName(int number) {
    return "Edit " + std::to_string(number);
}

/// The kit that the edits make, or null.
VLUserKit* editedKit() {
    for (VLUserKit* kit : manager().getDatabase()->getUserKits()) {
        if (kit->getName().starts_with("Edit "))
            return kit;
    }
    return nullptr;
}

void settleEditor(App& app) {
    app.step();
    ASSERT_TRUE(app.stepUntil([] { return !VLLoadComponent::isUp(); }));
}

void typeInto(const std::string& input, const std::string& text) {
    Ui::get(input).setText("");
    Ui::tap(input);
    Ui::type(text);
}

void edit(App& app, int number) {
    app.goToPads();
    auto params = std::make_unique<VLKitEditorSceneParams>();
    params->kit = editedKit();
    engine::Director::shared()->pushScene(VLBaseScene::create<GridEditor>(std::move(params)));
    settleEditor(app);
    auto& editor = dynamic_cast<GridEditor&>(*VLBaseScene::running());
    for (int pad = 0; pad < MostEditedPads; ++pad) {
        editor.selectPad(&editor.cell(pad));
        settleEditor(app);
        if (pad < padsAfterEdit(number)) {
            const auto sound = engine::makeRef<VLDeviceSound>();
            sound->setFilePath(Clip::tone(pitchAfterEdit(number, pad), 0.5)
                                   .write(VLDirectory::getTemp("source " + std::to_string(pad) + ".wav")));
            editor.addFile(sound);
        } else if (editor.cell(pad).getPad()) {
            Ui::tap("menu.n87");
        }
        settleEditor(app);
    }
    Ui::tap("btnSave");
    settleEditor(app);
    typeInto("saveForm.n36.n19", editedKitName(number));
    typeInto("saveForm.n37.n19", "A song");
    typeInto("saveForm.n38.n19", "Me");
}

void saveEdit(App& app, int) {
    Ui::tap("saveForm.n33");
    ASSERT_TRUE(app.stepUntil([] {
        const auto* editor = dynamic_cast<GridEditor*>(VLBaseScene::running());
        return !editor || !editor->isRoot();
    }));
}

bool holdsEditedKit(App&, int count) {
    VLUserKit* kit = editedKit();
    if (count == 0)
        return !kit;
    const int number = count - 1;
    if (!kit || !kit->isDownloaded())
        return false;
    // The record follows the files, so a kill between the two leaves the new sounds under the old name.
    if (kit->getName() != editedKitName(number) && kit->getName() != editedKitName(number - 1))
        return false;
    const VLPadsPathResolver& paths = *manager().getPathResolver();
    kit->pads.clear();
    manager().getKitPadsParser()->parse(kit);
    if (std::ssize(kit->pads) != padsAfterEdit(number) ||
        std::ssize(VLDirectory::getFileNames(paths.getKitPath(kit))) != padsAfterEdit(number) + 1)
        return false;
    for (int pad = 0; pad < padsAfterEdit(number); ++pad) {
        if (!kit->pads.contains(pad) ||
            std::abs(Clip::read(kit->pads.at(pad)->getFilePath()).pitch() - pitchAfterEdit(number, pad)) > 10)
            return false;
    }
    return true;
}

} // namespace

const std::vector<Save>& saves() {
    static const std::vector<Save> table = {
        {"a lesson score", nullptr, saveScore, holdsScores},
        {"the catalogue", nullptr, flipFavorite, holdsFavorites},
        {"a kit", nullptr, downloadOrDeleteKit, holdsKit},
        {"a user's kit", nullptr, addOrDeleteUserKit, holdsUserKit},
        {"a recording", goRecord, recordAndSave, holdsRecordings},
        {"an edited kit", edit, saveEdit, holdsEditedKit},
    };
    return table;
}

} // namespace test
