/*
 * Brings kits into the app by their links. The first test uploads a kit in one process, hands the
 * link and the service's state to a second, and plays the imported kit there and again after a
 * restart. The others give the service fixed replies, to check which reply counts when links
 * change quickly and what remains when storing or downloading fails. The import scene is opened
 * over the play screen, and the kit must be showing before the import button has anything to
 * import.
 */
#include "Editor.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Scenes/VLImportKitScene.h"
#include "engine/Director.h"

#include <filesystem>

using namespace test;
using namespace testing;

namespace {

/// A kit's archive is only ever uploaded over https.
void startWithSecureService(App& app) {
    // Needs an app created with launch off: the service has to be replaced before the app starts
    // and begins to use it.
    app.service = std::make_unique<Service>(Service::Options{.content = KORVO_SHARE_DIR "/content", .tls = true});
    app.launch();
    app.goToPads();
}

// An id fills in the link at once; without one the scene waits for a link to be typed.
void openImport(App& app, const std::string& kitId = {}) {
    auto params = std::make_unique<VLImportKitSceneParams>();
    params->importKitId = kitId;
    engine::Director::shared()->pushScene(VLBaseScene::create<VLImportKitScene>(std::move(params)));
    app.step(2);
}

// The kit appears only after the service has replied, so this steps the app until then. It returns
// false if the kit does not turn up.
bool showsKit(App& app) {
    return app.stepUntil([] { return Ui::isShowing("kit"); });
}

} // namespace

TEST(KitImport, ASharedKitIsImportedByItsLinkAndPlays) {
    // Carries the link and the service's state from the sender to the receiver. The sender's own
    // folder is not passed on, so the receiver can get the sound only through the service.
    const TempFolder scratch;
    const auto copyFolder = [](const auto& from, const auto& to) {
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    };
    inOwnProcess([&] {
        App app({.online = false, .launch = false});
        startWithSecureService(app);
        Editor editor(app);
        editor.open();
        editor.addTone(4, 650);
        editor.describe("Gift");
        VLUserKit* kit = editor.save();

        // Empty means no reply yet, which is different from a reply that the upload failed.
        std::optional<bool> uploaded;
        VLPadsAppManager::shared()->getApi()->uploadCommunityKit(kit, [&](VLUserKit*, bool ok) { uploaded = ok; });
        ASSERT_TRUE(app.stepUntil([&] { return uploaded.has_value(); }) && *uploaded);
        scratch.write("link", VLPadsAppManager::shared()->getPathResolver()->getShareKitUrl(kit));
        copyFolder(app.service->stateFolder(), scratch.path("service"));
    });

    const TempFolder home;
    inOwnProcess([&] {
        App app({.folder = home.path(), .online = false, .launch = false});
        startWithSecureService(app);
        // The service of this process starts without the uploaded kit, and has to be given it
        // before the link is looked up.
        copyFolder(scratch.path("service"), app.service->stateFolder());
        Editor editor(app);
        openImport(app);
        // The extra slash checks that a link is still understood with one at its end.
        editor.type("link", VLFile::readString(scratch.path("link")) + "/");
        ASSERT_TRUE(showsKit(app));
        EXPECT_TRUE(Editor::shows("GIFT"));
        Ui::tap("btnImport");
        editor.waitForPads();
        EXPECT_NEAR(editor.play(4).slice(4800, 9600).pitch(), 650, 7);
    });

    // The uploaded state is not copied this time, so the sound has to come from the receiver's own
    // folder.
    inOwnProcess([&] {
        App app({.folder = home.path(), .online = false});
        app.goToPads();
        EXPECT_NEAR(Editor(app).play(4).slice(4800, 9600).pitch(), 650, 7);
    });
}

TEST(KitImport, OnlyTheLatestLinksKitCanBeImported) {
    App app;
    app.goToPads();
    Editor editor(app);
    const auto requested = [&](const std::string& id) {
        return app.stepUntil([&] { return !app.service->requests("/api/userKits/" + id).empty(); });
    };
    app.service->answer("/api/userKits/ABC", 200, R"({"key": "k1", "name": "First"})");
    app.service->answer("/api/userKits/NEW", 200, R"({"key": "k2", "name": "Second"})");
    app.service->answer("/api/userKits/a?b", 200, R"({"name": "No key"})");

    openImport(app, "ABC");
    EXPECT_THAT(Ui::text("link"), EndsWith("/ABC"));
    ASSERT_TRUE(showsKit(app));

    editor.type("link", "a?b");
    // Unescaped, the question mark would begin a query, and the service would be asked for a kit
    // called "a".
    EXPECT_TRUE(requested("a%3Fb"));
    // The reply has no key, so there is no kit to import. The one shown before must be gone too,
    // or this tap would import it.
    editor.tap("btnImport");
    EXPECT_FALSE(Ui::isShowing("kit"));
    EXPECT_THAT(VLPadsAppManager::shared()->getDatabase()->getUserKits(), IsEmpty());

    // No frame passes between the two, so the first reply is still to be delivered.
    editor.type("link", "ABC");
    editor.type("link", "NEW");
    ASSERT_TRUE(showsKit(app));
    EXPECT_TRUE(Editor::shows("SECOND"));

    // Closes the scene with a request under way, so its reply must cope with the scene being gone.
    // One scene left means that the play screen is back.
    editor.type("link", "ABC");
    editor.tap("btnClose");
    EXPECT_EQ(engine::Director::shared()->getSceneCount(), 1u);
}

TEST(KitImport, AKitWhoseRecordCannotBeStoredIsReportedAndNotImported) {
    App app;
    app.goToPads();
    Editor editor(app);
    app.service->answer("/api/userKits/ABC", 200, R"({"key": "k1", "name": "First"})");
    const std::string records = VLPadsAppManager::shared()->getPathResolver()->getUserKitDBPath();
    // A folder in place of the records file makes storing fail.
    ASSERT_TRUE(VLDirectory::create(records));
    openImport(app, "ABC");
    ASSERT_TRUE(showsKit(app));
    editor.tap("btnImport");
    EXPECT_TRUE(Editor::shows("could not be imported"));
    EXPECT_THAT(VLPadsAppManager::shared()->getDatabase()->getUserKits(), IsEmpty());
    // The import scene is still open above the play screen, so the import can be tried again
    // without entering the link.
    EXPECT_EQ(engine::Director::shared()->getSceneCount(), 2u);

    editor.tap("btn0");
    ASSERT_TRUE(VLDirectory::remove(records));
    editor.tap("btnImport");
    EXPECT_TRUE(VLPadsAppManager::shared()->getDatabase()->getUserKit("k1"));
    EXPECT_TRUE(VLFile::exists(records));
}

TEST(KitImport, AKitWhoseDownloadFailedIsStillToBeDownloadedAfterARestart) {
    const TempFolder home;
    inOwnProcess([&] {
        App app({.folder = home.path()});
        app.goToPads();
        // Only the kit's description gets a reply here, none of its sounds, so the download that
        // follows the import fails.
        app.service->answer("/api/userKits/ABC", 200, R"({"key": "k1", "shortId": "ABC", "name": "Lost"})");
        openImport(app, "ABC");
        ASSERT_TRUE(showsKit(app));
        Ui::tap("btnImport");
        EXPECT_TRUE(app.stepUntil([] { return Ui::isShowing("btn0"); }));
    });
    inOwnProcess([&] {
        App app({.folder = home.path()});
        app.goToPads();
        const VLUserKit* kit = VLPadsAppManager::shared()->getDatabase()->getUserKit("k1");
        ASSERT_TRUE(kit);
        // The record outlives the failure but does not claim the sounds, so the app can still tell
        // that they are to be fetched.
        EXPECT_FALSE(kit->isDownloaded());
    });
}
