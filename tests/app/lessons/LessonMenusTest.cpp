/*
 * Walks through the menus around lessons: the lesson list of a kit, the lists of kits with their
 * sound previews, and the screen that the factory builds from bound items. The tests tap real
 * buttons by path, step the app and then look at the running scene, the showing texts or the
 * recorded sound. Progress is stored before a menu is opened, because the lists show it. Sound
 * checks first empty the recorder, so that a preview is judged only by what it plays afterwards.
 */
#include "Components/Lessons/KRVCategoryLessonKitListComponent.h"
#include "Components/Lessons/VLKitLessonComponent.h"
#include "Components/Lessons/VLKitLessonListComponent.h"
#include "Components/Lessons/VLKitLessonScreenComponent.h"
#include "Components/Lessons/VLLessonComponent.h"
#include "Components/Lessons/VLLessonListComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVFactory.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLFile.h"
#include "Misc/VLLocalization.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVKitLessonsScene.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "support/App.h"
#include "support/LessonPlayer.h"

#include <gmock/gmock.h>

using test::LessonPlayer;
using test::Ui;
using testing::Contains;

namespace {

class LessonMenus : public testing::Test {
protected:
    void SetUp() override {
        LessonPlayer::skipGuides();
        app.goToPads();
        kit = dynamic_cast<KRVKit*>(scene().getKit());
        // 0.734 is shown as 73 % and brings 2 stars. With 1 as the highest lesson, indices 0 and 1
        // are open and index 2 is locked.
        KRVKitLessonUtils::setLessonPrecision(kit, 0, 0.734f);
        KRVKitLessonUtils::setHighestLesson(kit, 1);
    }

    static KRVPadsScene& scene() { return *KRVPadsScene::shared(); }
    static KRVPadsAppManager& manager() { return *KRVPadsAppManager::shared(); }

    void tap(const std::string& path) {
        Ui::tap(path);
        app.step(2);
    }

    /// Once the tap's own sound has passed.
    bool soundsSoon() {
        app.advance(0.5f);
        // Taking the recording empties it, so the peak below is measured only on sound made from
        // here on.
        app.audio.take();
        return app.stepUntil([this] { return app.audio.take().peak() > 0.02f; });
    }
    bool isQuiet() {
        app.advance(0.5f);
        app.audio.take();
        // A whole second has to be silent, since a single quiet frame could also fall between two
        // notes of a preview that goes on.
        app.advance(1);
        return app.audio.take().isSilent();
    }

    /// Over the play screen.
    template <typename T, typename Params>
    T& show(const std::string& url, const Params& params) {
        // The package has to be added before an item in it can be instantiated. The fixed name
        // given below makes the object's children reachable by paths such as
        // shown.list.1.thumbsong.
        ui::Package::add("fairy/krv/MenuScene");
        ui::Object* object = bindItem<T>(url, params).instantiate();
        object->setName("shown");
        scene().showOverlay(object);
        return *object->as<T>();
    }

    test::App app;
    KRVKit* kit = nullptr;
};

} // namespace

TEST_F(LessonMenus, LearnListsTheProgressAndOpensOnlyAnUnlockedLesson) {
    tap("navigationBar.btnLearn");
    EXPECT_THAT(Ui::showingTexts(), testing::IsSupersetOf({"73 %", "Lesson 2", "REPLAY", "PLAY", "LOCKED"}));
    EXPECT_EQ(Ui::text("infoStars.title") + '/' + Ui::text("infoStars.n32"), "2/18");
    // Index 2 is locked, so this tap must not lead to the play screen; the same button on index 1
    // does so below.
    tap("listLessons.listFeed.2.btnPlay");
    EXPECT_NE(VLBaseScene::running(), &scene());

    tap("listLessons.listFeed.1.btnPlay");
    EXPECT_EQ(VLBaseScene::running(), &scene());
    LessonPlayer(app).awaitLesson(1);
    EXPECT_EQ(LessonPlayer::controller().getMode(), VLLessonMode::Listen);
}

TEST_F(LessonMenus, LessonsThatCannotBeFetchedGiveAnAlertUnlessTheUserHasLeft) {
    // Without the local copy the lessons have to come from the service. Its stalled request is
    // still open when the user goes back, and letting it go afterwards must not take them off the
    // play screen.
    VLFile::remove(app.path("Night Ferry/1_lesson.json"));
    app.service->stall("/api/kits/1/lessons");
    tap("navigationBar.btnLearn");
    app.pressBack();
    app.step(2);
    app.service->recover();
    EXPECT_EQ(VLBaseScene::running(), &scene());

    // Nothing was stored by the abandoned request, so the menu asks the service again and this
    // time meets the refusal.
    app.service->answer("/api/kits/1/lessons", 500);
    tap("navigationBar.btnLearn");
    ASSERT_TRUE(app.stepUntil([] { return Ui::isShowing("btn0"); }));
    tap("btn0");
    // The list goes on saying why, and a refusal is not a damaged file.
    EXPECT_EQ(Ui::text("empty.title"), VLLocalization::get("app.general.download_refused"));
    tap("btnBack");
    EXPECT_EQ(VLBaseScene::running(), &scene());
    EXPECT_FALSE(Ui::isShowing("btn0"));
}

TEST_F(LessonMenus, ADamagedLessonsFileIsFetchedAgainOrTheScreenSaysSoInPlainWords) {
    const std::string path = app.path("Night Ferry/1_lesson.json");
    const std::string shipped = VLFile::readString(path);
    const std::string unread = VLLocalization::get("app.class.cannot_read_lessons");
    // Not JSON, JSON of another shape, and a file with no lesson in it.
    for (const char* damaged :
         {R"({"bpm": 90, "less)", R"({"lessons": "x"})",
          R"({"bpm": 90, "lessons": [{"duration": "long", "steps": 3}, 7]})", R"({"bpm": 90, "lessons": []})"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(VLFile::writeString(damaged, path));
        // The service answers with the same damaged text that is on disk, so fetching again cannot
        // repair it and the message has to reach the screen.
        app.service->answer("/api/kits/1/lessons", 200, damaged);
        tap("navigationBar.btnLearn");
        ASSERT_TRUE(app.stepUntil([&] { return testing::Value(Ui::showingTexts(), Contains(unread)); }));
        tap("btn0");
        EXPECT_EQ(Ui::text("empty.title"), unread);
        tap("btnBack");
        EXPECT_EQ(VLBaseScene::running(), &scene());

        // With the service back, opening the menu must replace the bad file: the list appears and
        // the text on disk equals the shipped one. That also gives the next damaged text a clean
        // start from the play screen.
        app.service->recover();
        tap("navigationBar.btnLearn");
        ASSERT_TRUE(app.stepUntil([] { return testing::Value(Ui::showingTexts(), Contains("Lesson 2")); }));
        EXPECT_EQ(VLFile::readString(path), shipped);
        tap("btnBack");
    }
}

TEST_F(LessonMenus, TheTutorialButtonOfASongWithLessonsLeadsToTheMenu) {
    ui::EventContext click(ui::UIEvent::Click);
    // The handler is called directly with a click made by hand, so the test does not depend on the
    // button being on screen.
    scene().tutorialButtonPressed(click);
    EXPECT_TRUE(app.stepUntil([] { return VLBaseScene::running() == KRVMenuScene::shared(); }));
    EXPECT_THAT(app.events("kit_tutorial_started"), testing::IsEmpty());
}

TEST_F(LessonMenus, AFinishedClassPreviewsTheNextSongUntilThePanelCloses) {
    LessonPlayer player(app);
    // The kit's last lesson has no successor, so btn01 turns to the next song instead of opening
    // another lesson.
    player.open(kit, kit->getNumberOfLessons() - 1);
    player.play();
    tap("lessonResult.btn01");
    app.advance(3);
    ASSERT_TRUE(app.stepUntil([this] {
        // Waiting for this event ties the sound measured next to the preview rather than to what
        // the finished lesson left ringing.
        return testing::Matches(Contains(Contains("class_audio_preview")))(app.java.calls("AnalyticsEvent.send"));
    }));
    EXPECT_TRUE(soundsSoon());
    LessonPlayer::controller().closeSchoolMode();
    EXPECT_TRUE(isQuiet());
}

TEST_F(LessonMenus, AKitListGuidesToItsPreviewsAndTogglesThem) {
    VLKitLessonListComponentParams params;
    params.listName = "list";
    params.showsMenuGuide = true;
    params.customSelectedKitHandler = [](auto...) {};
    ui::Package::add("fairy/krv/MenuScene");
    // The binding has to be installed before the factory creates the list, which is built from the
    // bound item.
    bindItem<VLKitLessonListComponent>("ui://MenuScene/listSchool", params).install();
    VLKitListComponent* list = KRVFactory().createKitLessonList({}, ui::Screen::getSize());
    scene().showOverlay(list);
    app.advance(0.5f);
    EXPECT_THAT(Ui::showingTexts(), Contains(testing::StartsWith("Tap here")));

    tap("list.0.thumbsong");
    EXPECT_TRUE(soundsSoon());
    EXPECT_THAT(Ui::showingTexts(), testing::Not(Contains(testing::StartsWith("Tap here"))));
    // A second tap on the same thumbnail stops the preview that the first one started, and by then
    // the guide has gone.
    tap("list.0.thumbsong");
    EXPECT_TRUE(isQuiet());
}

TEST_F(LessonMenus, ACategorysPreviewStopsThroughItsHook) {
    KRVCategoryLessonKitListComponentParams params;
    params.listName = "list";
    params.customSelectedKitHandler = [](auto...) {};
    params.stopHooks = std::make_shared<std::vector<std::function<void()>>>();
    show<KRVCategoryLessonKitListComponent>("ui://MenuScene/listSchool", params)
        .setCategory(manager().getDatabase()->getCategory("easy"));
    tap("shown.list.1.thumbsong");
    EXPECT_TRUE(soundsSoon());
    // The component adds its stop function to the shared vector. If it had added none, at(0) would
    // throw and fail the test instead of letting silence pass for success.
    params.stopHooks->at(0)();
    EXPECT_TRUE(isQuiet());
}

TEST_F(LessonMenus, TheFactorysLessonScreenReportsUnlockedLessonsAndBack) {
    std::vector<int> chosen;
    VLLessonListComponentParams list;
    list.listName = "list";
    list.onLessonSelected = [&](const auto&, unsigned index) { chosen.push_back(static_cast<int>(index)); };
    VLLessonComponentParams row;
    row.buttonName = "btnPlay";
    row.titleName = "title";
    ui::Package::add("fairy/krv/MenuScene");
    bindItem<VLLessonListComponent>("ui://MenuScene/lessonList", list).install();
    bindItem<VLLessonComponent>("ui://MenuScene/lessonRow", row).install();
    bindItem<VLKitLessonScreenComponent>("ui://MenuScene/componentLessonScreen").install();
    // The texts are checked right after this call without a step in between, so the loader has to
    // call back before it returns.
    scene().getLessonLoader().loadKitLesson(
        kit,
        [&](const auto& lessons) {
            VLKitLessonScreenComponent* screen = KRVFactory().createKitLessonScreen({}, ui::Screen::getSize(), lessons);
            screen->setBackAction([&] { chosen.push_back(-1); });
            scene().showOverlay(screen);
        },
        [](const std::string& error) { FAIL() << error; });

    EXPECT_THAT(Ui::showingTexts(), testing::IsSupersetOf({"73 %", "Showtime 5", "REPLAY", "LOCKED"}));
    // The locked lesson 2 must report nothing, lesson 1 reports its index, and back adds the -1
    // set above, which leaves 1 and -1 in that order.
    for (const char* path : {"n8.list.2.btnPlay", "n8.list.1.btnPlay", "btnBack"})
        tap(path);
    EXPECT_THAT(chosen, testing::ElementsAre(1, -1));
}
