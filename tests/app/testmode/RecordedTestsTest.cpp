/*
 * Records a run through the app as a list of events, stores it with the service and replays it,
 * also in a window of another size. TestedApp sets the test configuration and then shows the
 * library's splash, from which recording or replay begins. Going to the background is what stores
 * a recording, and a finished replay shows as a finishTestLab call. Scene changes run on the frame
 * clock but kit loads take real time, so the helpers stop the clock while a kit loads. LogWatch
 * tells the tests about steps that show only in the log.
 */
#include "Application/VLAppConfig.h"
#include "Application/Velmolib.h"
#include "Application/VelmolibActivity.h"
#include "Controllers/VLPadsController.h"
#include "Managers/VLAppManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/VLPadsKit.h"
#include "Scene/VLLibrarySplashScene.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLWalkthroughScene.h"
#include "TestMode/VLTest.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Jni.h"
#include "engine/View.h"
#include "support/App.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

using test::Ui;
using testing::ElementsAre;

namespace {

/// In seconds of real time.
constexpr int Patience = 60;

const std::string Library = "paginator.pageLibrary.list";
// The name "my app?" as it is sent, with the space and the question mark escaped. Answers and
// stored files are set up under the plain name, but requests are counted under this one.
const std::string ScenarioUrl = "/api/my%20app%3F/3";

template <typename Scene>
bool isOn() {
    return dynamic_cast<Scene*>(VLBaseScene::running()) != nullptr;
}

// The scene is checked first, so the play screen is asked for its instrument only while it is the
// running scene.
bool isLoadingAKit() {
    return isOn<KRVPadsScene>() && !KRVPadsScene::shared()->getPadsController()->getInstrument().isAllLoaded();
}

/// The app, started from the library's splash as an app with no entry screen of its own is.
class TestedApp : public test::App {
public:
    explicit TestedApp(engine::Size size = {540, 960}) : App({.size = size}) {
        KRVKitLessonUtils::markSchoolModeAsIntroduced();
        java.answer("VelmolibActivity.finishTestLab", "");
    }

    void start(const std::string& action) {
        Velmolib::shared()->getAppConfig()->testConfig = {"my app?", action, 3};
        show(VLAppManager::shared()->getVelmoSplashScene());
    }

    // The members are pasted into the JSON object after the action, so they must be empty or begin
    // with a comma. The request outranks the "REC" given to start: the app replays instead of
    // recording.
    void startByLaunchRequest(const std::string& members) {
        engine::jni::callStatic(VelmolibActivity::JavaClass, "onPushNotificated",
                                R"({"action": "com.google.intent.action.TEST_LOOP")" + members + "}", false);
        start("REC");
    }

    /// Lets loads and downloads go on with the clock stopped, since they take real time and the frames do not.
    static void holdTimeWhile(const std::function<bool()>& busy) {
        // Measured on the real clock, because steps of 0 never move the app's own.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Patience);
        while (busy()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("The app stayed busy.");
            engine::Director::shared()->step(0);
            std::this_thread::yield();
        }
    }

    // Kit loads are waited out before each check, so a slow load costs no app time and recorded
    // waits stay true. Taking the audio drops what has been heard, which nobody here needs.
    bool runUntil(const std::function<bool()>& done) {
        const auto isDone = [&] {
            holdTimeWhile(isLoadingAKit);
            audio.take();
            return done();
        };
        return stepUntil(isDone, Patience);
    }

    template <typename Scene>
    void await() {
        // Throws because a failed ASSERT would only return from this helper and let the test carry
        // on with the wrong scene.
        if (!runUntil(isOn<Scene>))
            throw std::runtime_error("The scene did not come.");
    }

    /// A pause, and a finger that stays down for a few frames and moves by `distance` UI units.
    void touch(const std::string& path, engine::Vec2 distance = {}) {
        constexpr int Frames = 12;
        // This pause is what a recording stores as the event's time, 1.5.
        advance(1.5f);
        const engine::Vec2 start = Ui::centerOf(Ui::get(path));
        Ui::press(start);
        for (int frame = 1; frame <= Frames; ++frame) {
            step();
            // Moves in equal parts: a distance of -150 goes 12.5 units a frame and is complete at
            // the twelfth, just before the release. With no distance the finger stays put and the
            // touch is a tap.
            Ui::moveTo(start + distance * (static_cast<float>(frame) / Frames));
        }
        Ui::release();
    }

    void visitBackground() {
        engine::Application::shared()->enterBackground();
        engine::Application::shared()->enterForeground();
    }

    bool hasFinished() const { return !java.calls("VelmolibActivity.finishTestLab").empty(); }
};

/// Counts the log lines that hold a text.
class LogWatch {
public:
    // The console has one receiver, which holds a pointer to this object until the destructor
    // clears it. Two watches must therefore not overlap: the second would silence the first.
    explicit LogWatch(const std::string& text) {
        VLDebug::setConsole([this, text](const std::string& line) { count += line.find(text) != std::string::npos; });
    }
    ~LogWatch() { VLDebug::setConsole({}); }

    // Atomic, so that a line logged on another thread can be counted while the test reads.
    std::atomic<int> count = 0;
};

// Turns each event into one line that is easy to compare, such as "TOUCH_MOVE
// paginator.pageLibrary.list #0 listSongs.0". An event has a tag or a component path, and the one
// it lacks adds nothing.
std::vector<std::string> summarize(const std::string& testFile) {
    rapidjson::Document document;
    VLJson::parse(testFile, document);
    std::vector<std::string> steps;
    for (const auto& event : VLJson::getArray(document, "events").GetArray()) {
        std::string step = VLJson::getString(event, "type") + " " + VLJson::getString(event, "tag") +
                           VLJson::getString(event, "component_path");
        if (VLJson::getBool(event, "list_touch"))
            step += " #" + std::to_string(VLJson::getInt(event, "list_item_index")) + " " +
                    VLJson::getString(event, "list_item_component_path");
        steps.push_back(step);
    }
    return steps;
}

} // namespace

TEST(RecordedTests, ARunThroughTheMenuIsStoredAndReplayedAtAnotherSize) {
    const test::TempFolder folder;
    const std::string testFile = folder.path("test.json");
    const auto awaitChosenKit = [](TestedApp& app) {
        app.await<KRVPadsScene>();
        // The play screen can come up with "Night Ferry" before the chosen kit has replaced it, so
        // its name alone is not yet the answer.
        app.holdTimeWhile([] { return KRVPadsScene::shared()->getKit()->getName() == "Night Ferry"; });
        return KRVPadsScene::shared()->getKit()->getName();
    };

    test::inOwnProcess([&] {
        TestedApp app;
        app.start("REC");
        app.await<VLWalkthroughScene>();
        app.touch("btnClose");
        app.await<KRVPadsScene>();
        app.touch("navigationBar.btnBackMenu");
        app.await<KRVMenuScene>();
        app.touch(Library + ".0.listSongs.0", {0, -150});
        app.touch(Library + ".1.listSongs.1");
        // Handed over in a file, since variables set in this process are lost to the one that
        // replays.
        VLFile::writeString(awaitChosenKit(app), folder.path("kit"));

        const LogWatch saved("Test Saved");
        app.visitBackground();
        ASSERT_TRUE(app.stepUntil([&] { return saved.count > 0; }));
        VLFile::copy(app.service->stateFolder() / "tests/my app?/3.json", testFile);
    });

    const std::string recorded = VLFile::readString(testFile);
    const auto startsWith = [](const std::string& text) { return testing::StartsWith(text); };
    ASSERT_THAT(summarize(recorded),
                ElementsAre("WAIT_TAG VLSplashScene", "WAIT_TAG VLWalkthroughScene", startsWith("TOUCH btnClose"),
                            "WAIT_TAG KRVPadsScene", startsWith("TOUCH navigationBar.btnBackMenu"),
                            "WAIT_TAG KRVMenuScene", startsWith("TOUCH_MOVE " + Library + " #0 listSongs.0"),
                            startsWith("TOUCH " + Library + " #1 listSongs.1"), "WAIT_TAG KRVPadsScene"));
    rapidjson::Document document;
    VLJson::parse(recorded, document);
    // Event 6 is the drag over the song list. Its 12 frames last 0.2 seconds, and its -150 units
    // are stored as -75, half the distance.
    const auto& drag = document["events"][6];
    EXPECT_NEAR(VLJson::getFloat(drag, "time"), 1.5f, 0.05f);
    EXPECT_NEAR(VLJson::getFloat(drag, "duration"), 0.2f, 0.02f);
    EXPECT_NEAR(VLJson::getFloat(drag, "deltaY"), -75, 0.1f);

    test::inOwnProcess([&] {
        TestedApp app({768, 1024});
        VLFile::copy(testFile, app.service->stateFolder() / "tests/my app?/3.json");
        app.startByLaunchRequest(R"(, "scenario": "3")");
        app.await<KRVMenuScene>();
        const auto* library = Ui::get<ui::List>(Library).getScroller();
        // Only the replayed drag scrolls the list, so a position above 50 shows that it arrived in
        // this larger window too.
        ASSERT_TRUE(app.runUntil([&] { return library->getPosition() > 50; }));
        const auto* dot = dynamic_cast<engine::DrawNode*>(
            VLBaseScene::running()->getView()->getNode()->getChildByName("debugDrawNode"));
        EXPECT_TRUE(dot && dot->getShapes().size() == 1);

        EXPECT_EQ(awaitChosenKit(app), VLFile::readString(folder.path("kit")));
        // Choosing the kit is not the end, as the recording closes with a wait for the play
        // screen.
        EXPECT_FALSE(app.hasFinished());
        EXPECT_TRUE(app.runUntil([&] { return app.hasFinished(); }));
        EXPECT_TRUE(engine::Director::shared()->hasEnded());
        EXPECT_EQ(app.service->requests(ScenarioUrl).at(0).authorization, "");
    });
}

TEST(RecordedTests, StoringIsTriedAgainUntilItHasWorkedOnce) {
    TestedApp app;
    app.start("REC");
    app.service->answer("/api/my app?", 500);
    {
        // In a block of its own, so that this watch is gone before the next one takes the console.
        const LogWatch errors("VLPadsApi");
        app.visitBackground();
        ASSERT_TRUE(app.stepUntil([&] { return errors.count > 0 && app.service->requests(ScenarioUrl).size() == 1; }));
    }
    app.service->recover();
    const LogWatch saved("Test Saved");
    app.visitBackground();
    ASSERT_TRUE(app.stepUntil([&] { return saved.count > 0; }));
    // The recording is stored by now, so this visit must send nothing. Waiting for the walkthrough
    // leaves time for a stray request to show in the count, which stays at one failure and one
    // success.
    app.visitBackground();
    app.await<VLWalkthroughScene>();
    EXPECT_EQ(app.service->requests(ScenarioUrl).size(), 2u);
}

TEST(RecordedTests, StartUpGoesOnWithAnUnknownActionOrATestThatCannotBeLoaded) {
    // "PLAY" is not a known action and asks for nothing. "RUN" asks once for a test that was never
    // stored, and start-up still reaches the walkthrough.
    for (const auto& [action, loads] : {std::pair{"PLAY", 0u}, {"RUN", 1u}}) {
        test::inOwnProcess([action = action, loads = loads] {
            TestedApp app;
            app.start(action);
            app.await<VLWalkthroughScene>();
            EXPECT_EQ(app.service->requests(ScenarioUrl).size(), loads);
        });
    }
}

TEST(RecordedTests, ALaunchRequestWithNoScenarioRunsTheFirstAndAnEmptyTestFinishesAtOnce) {
    TestedApp app;
    // Answered under 0, though the configuration says 3, because a request that names no scenario
    // falls back to 0. The unknown event is skipped along with its wait of 500.
    app.service->answer("/api/my app?/0", 200, R"({"events": [{"type": "PINCH", "time": 500}]})");
    const LogWatch skipped("unknown type: PINCH");
    app.startByLaunchRequest("");
    ASSERT_TRUE(app.stepUntil([&] { return skipped.count > 0; }));
    app.step(2);
    EXPECT_TRUE(app.hasFinished());
}

TEST(RecordedTests, AReplayKeepsTimeAndSurvivesOddEvents) {
    // Kept by the view for the rest of the run.
    static std::vector<std::tuple<engine::TouchPhase, int, engine::Vec2, int>> heard;
    static int frame = 0;
    TestedApp app;
    engine::View::shared()->addTouchObserver(
        [](engine::TouchPhase phase, int id, engine::Vec2 at) { heard.emplace_back(phase, id, at, frame); });

    std::string events = R"({"type": "TOUCH_MOVE", "time": 0.5, "component_path": "gone", "deltaX": 40})";
    constexpr int Taps = 20;
    for (int tap = 0; tap < Taps; ++tap)
        events += R"(, {"type": "TOUCH", "time": 0.11, "component_path": "view", "deltaX": 40})";
    app.service->answer("/api/my app?/3", 200, R"({"events": [)" + events + "]}");
    app.start("RUN");
    ASSERT_TRUE(app.stepUntil([] {
        ++frame;
        // The drag is heard as three touches, down, move and up, and each tap as two, so 43 in
        // all.
        return heard.size() == 3 + 2 * Taps;
    }));

    const auto place = [](std::size_t index) { return std::get<engine::Vec2>(heard.at(index)); };
    EXPECT_EQ(place(1), (engine::Vec2{40, 0})) << "a drag that takes no time jumps to its end";
    EXPECT_EQ(place(4), (engine::Vec2{0, 0})) << "a tap ends where it began";
    // Each wait is rounded up to whole frames, which must not add up.
    const int frames = std::get<3>(heard[heard.size() - 2]) - std::get<3>(heard.front());
    // Counts from the drag's start to the last tap's start, 20 waits or 2.2 seconds. At 60 frames
    // a second 0.11 is 6.6 frames; rounding each wait up to 7 would give 140 frames, about 2.33
    // seconds, which is outside the tolerance.
    EXPECT_NEAR(frames * test::Engine::FrameTime, Taps * 0.11f, 0.06f);
}
