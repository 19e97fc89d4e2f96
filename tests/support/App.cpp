/*
 * Brings up the app on the hand-stepped engine and drives it to its play screen. The writable
 * folder, the audio device and the Java side are set up first, then the service or a dead address,
 * and only then does the app launch. Stepped frames also move the sound, through a scheduled
 * update. A test that needs a fresh process runs its body in a forked child, whose exit status
 * carries the result back.
 */
#include "support/App.h"

#include "API/VLServiceSettings.h"
#include "Controllers/VLPadsController.h"
#include "Misc/VLFile.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLGdprScene.h"
#include "Scenes/VLWalkthroughScene.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "java/JavaSide.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace test {
namespace {

/// A port on which nothing listens.
constexpr auto Nowhere = "http://127.0.0.1:9";

} // namespace

App::App() : App(Options{}) {}

// `path()` can be called here because the `Engine` base has already set the writable folder.
App::App(const Options& options) : Engine(options.size, options.folder), java(path()) {
    if (options.online)
        service = std::make_unique<Service>(Service::Options{.content = KORVO_SHARE_DIR "/content"});
    else
        VLServiceSettings::pointAt(Nowhere);
    if (!options.remoteConfig.empty())
        VLFile::writeString(options.remoteConfig, path("remote_config.json"));

    constexpr int AfterEverythingElse = 1000;
    // Registered under `this`, the key by which the destructor removes it; a later frame would
    // otherwise call into a destroyed `audio`.
    engine::Scheduler::shared()->scheduleUpdate(
        this, [this](float dt) { audio.advance(dt); }, AfterEverythingElse);
    java::launch();
    if (options.launch)
        launch();
}

App::~App() {
    engine::Scheduler::shared()->unscheduleAll(this);
    if (launched_)
        engine::Application::shared()->enterBackground();
}

void App::launch() {
    launched_ = engine::Application::shared()->launch();
    EXPECT_TRUE(launched_);
}

std::vector<Java::Arguments> App::events(const std::string& name) const {
    std::vector<Java::Arguments> found;
    // The first argument is the event's name, the rest its parameters: {"open", "a=1"} gives
    // {"a=1"} for "open".
    for (const auto& call : java.calls("AnalyticsEvent.send")) {
        if (call.front() == name)
            found.emplace_back(call.begin() + 1, call.end());
    }
    return found;
}

void App::goToPads(bool offerLessons) {
    if (!offerLessons)
        KRVKitLessonUtils::markSchoolModeAsIntroduced();

    // A poll takes at most one action and then returns false, so a frame passes before the scene
    // is looked at again.
    const bool arrived = stepUntil([] {
        const auto* pads = KRVPadsScene::shared();
        auto* director = engine::Director::shared();
        if (dynamic_cast<VLGdprScene*>(director->getRunningScene()))
            Ui::tap("btnAccept");
        else if (dynamic_cast<VLWalkthroughScene*>(director->getRunningScene()))
            Ui::tap("btnClose");
        else if (director->getSceneCount() > 1)
            director->popToRootScene();
        else
            return pads && pads->isRunning() && pads->getPadsController()->getInstrument().isAllLoaded() &&
                   !pads->arePagesSliding();
        return false;
    });
    if (!arrived)
        throw std::runtime_error("The app did not reach its play screen.");
}

void inOwnProcess(const std::function<void()>& body) {
    // Buffered output would otherwise be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& exception) {
            ADD_FAILURE() << exception.what();
        }
        std::fflush(nullptr);
        // `_exit` skips the exit handlers and static destructors inherited from the parent, and
        // does not flush, hence the flush above.
        _exit(testing::Test::HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the child process failed";
}

} // namespace test
