#include "Application/VLAppConfig.h"
#include "Application/VLApplication.h"
#include "Application/VLEvents.h"
#include "Application/VLInitializer.h"
#include "Application/Velmolib.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLFile.h"
#include "Misc/Validator.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "support/App.h"
#include "support/Shell.h"

#include <gmock/gmock.h>

#include <unistd.h>

using engine::Director;
using engine::ResolutionPolicy;
using testing::ElementsAre;

TEST(Lifecycle, StartsOnceWithItsHandlersAroundTheServices) {
    test::App app({.size = {1536, 2048}, .online = false, .launch = false});
    VLFile::writeString("left over", VLDirectory::getWritablePath("temp/file", true));
    std::vector<std::size_t> analyticsStarts;
    const auto note = [&] { analyticsStarts.push_back(app.java.calls("Analytics.initialize").size()); };
    VLInitializer::shared()->addPreInitialization(note);
    VLInitializer::shared()->addPostInitialization(note);
    app.launch();
    VLInitializer::shared()->addPreInitialization(note);
    Velmolib::shared()->initialize();

    EXPECT_THAT(analyticsStarts, ElementsAre(0, 1));
    EXPECT_FALSE(VLFile::exists(app.path("temp/file")));
    EXPECT_NE(Director::shared()->getRunningScene(), nullptr);
    EXPECT_TRUE(Velmolib::shared()->isTablet());
    EXPECT_EQ(Director::shared()->getWinSize(), engine::Size(1536, 2048));
}

TEST(Lifecycle, GoesToTheBackgroundAndBackInOrder) {
    test::App app({.online = false});
    EXPECT_EQ(Director::shared()->getWinSize(), engine::Size(1080, 1920));
    std::vector<std::string> steps;
    const auto noting = [&steps](const std::string& step) {
        return [&steps, step](auto...) {
            steps.push_back(step + (Director::shared()->isAnimationStopped() ? " stopped" : " running"));
        };
    };
    VLEventTokens tokens;
    tokens.listen<VLEvents::ApplicationDidEnterBackground>(noting("bus background"));
    tokens.listen<VLEvents::ApplicationWillEnterForeground>(noting("bus foreground"));
    std::vector<engine::ListenerId> listeners;
    for (const char* name : {VLEvents::applicationWillResignActive, VLEvents::applicationDidEnterBackground,
                             VLEvents::applicationWillEnterForeground, VLEvents::applicationDidBecomeActive})
        listeners.push_back(engine::EventDispatcher::shared()->addCustomListener(name, noting(name)));

    VLApplication::shared()->enterBackground();
    VLApplication::shared()->getDirectorValidator()->push(noting("deferred"));
    VLApplication::shared()->enterForeground();
    EXPECT_THAT(steps, ElementsAre("VLApplication_WillResignActive running", "bus background running",
                                   "VLApplication_DidEnterBackground stopped", "bus foreground stopped",
                                   "VLApplication_WillEnterForeground running", "deferred running",
                                   "VLApplication_DidBecomeActive running"));
    for (const auto id : listeners)
        engine::EventDispatcher::shared()->removeListener(id);
}

TEST(Lifecycle, TheOtherViewSetUpsFollowTheFrameAndTheDensity) {
    test::App app({.size = {1536, 2048}, .online = false});
    Velmolib& core = *Velmolib::shared();
    engine::View& view = *engine::View::shared();

    const struct {
        int dpi;
        int sizeClass;
        bool tablet;
    } screens[] = {{640, 3, false}, {367, 2, false}, {365, 2, true}, {160, 1, true}};
    for (const auto& [dpi, sizeClass, tablet] : screens) {
        view.setDPI(dpi);
        core.setupDeviceTypeAndSize();
        EXPECT_EQ(core.getXSize(), sizeClass) << dpi;
        EXPECT_EQ(core.isTablet(), tablet) << dpi;
    }

    core.setupViewForCocos();
    EXPECT_NEAR(view.getDesignResolutionSize().width, 1440, 0.01);
    EXPECT_NEAR(view.getDesignResolutionSize().height, 1920, 0.01);
    EXPECT_EQ(view.getResolutionPolicy(), ResolutionPolicy::FixedWidth);
    core.setupViewForHybrid();
    EXPECT_NEAR(view.getDesignResolutionSize().width, 1536, 0.01);
    EXPECT_EQ(view.getResolutionPolicy(), ResolutionPolicy::FixedHeight);
}

TEST(Lifecycle, LeavesNoSocketInTheTemporaryFolder) {
    // Java's attach listener would make its socket there under this name, and never take it away.
    const std::string socket = "/tmp/.java_pid" + std::to_string(getpid());
    {
        test::App app({.online = false});
        app.step(30);
        EXPECT_FALSE(std::filesystem::exists(socket));
    }
    EXPECT_FALSE(std::filesystem::exists(socket));
}

TEST(AppConfig, TakesDefaultsForWhatIsMissing) {
    const test::Engine engine;
    const struct {
        const char* json;
        ResolutionPolicy policy;
        bool usesCocos;
        engine::Size resolution;
    } cases[] = {
        {"{}", ResolutionPolicy::NoBorder, true, {540, 960}},
        {R"({"fairygui":true,"resolution":"1080;0"})", ResolutionPolicy::FixedHeight, false, {1080, 0}},
        {R"({"fairygui":true,"cocos":true,"resolution_policy":"SHOW_ALL"})",
         ResolutionPolicy::NoBorder,
         true,
         {540, 960}},
        {R"({"resolution_policy":"show_all","resolution":"0;0"})", ResolutionPolicy::ShowAll, true, {540, 960}}};
    for (const auto& [text, policy, usesCocos, resolution] : cases) {
        SCOPED_TRACE(text);
        rapidjson::Document json;
        VLJson::parse(text, json);
        const VLAppConfig* config = VLAppConfig::create(json);
        EXPECT_EQ(config->getTitle(), "Velmo Application");
        EXPECT_EQ(config->getResolutionPolicy(), policy);
        EXPECT_EQ(config->getUsesCocos(), usesCocos);
        EXPECT_EQ(config->getDesignResolution(), resolution);
    }
}

namespace {

const std::string Program = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " KORVO_SHARE_DIR "/../../korvo";

} // namespace

TEST(Program, RefusesWithOneClearLine) {
    const test::TempFolder folder;
    const std::string file = folder.write("file", "[]");
    const std::pair<std::string, std::string> cases[] = {{"--loud", "unknown option '--loud'"},
                                                         {"--size", "needs a value"},
                                                         {"--size 540", "WxH"},
                                                         {"--audio-block 3", "from 16 to 8192"},
                                                         {"--service ftp://x", "http or https.*ftp"},
                                                         {"--service http://[::1", "http or https.*IPv6"},
                                                         {"--service http://localhost:65536", "http or https.*[Pp]ort"},
                                                         {"--settings " + file, "does not hold a JSON object"},
                                                         {"--data-dir " + file, "cannot write to"},
                                                         {"", "display"}};
    for (const auto& [options, reason] : cases) {
        const auto [status, output] = test::shell(Program + " --data-dir " + folder.path("data") + ' ' + options);
        EXPECT_EQ(status, 1) << options;
        EXPECT_THAT(output, testing::MatchesRegex("korvo: [^\n]*" + reason + "[^\n]*\n"));
    }
}

TEST(Program, StartsAndEndsCleanlyWhenAskedTo) {
    const test::TempFolder folder;
    // The signal goes out once the log shows that start-up is over.
    const auto [status, output] =
        test::shell("cd " + folder.path() +
                    " && mkfifo log && { SDL_VIDEODRIVER=offscreen " KORVO_SHARE_DIR
                    "/../../korvo --verbose --data-dir data 2>log & } && "
                    "{ grep -qm1 'applicationDidFinishLaunching.*END'; kill $!; cat; } <log; wait $!");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(VLFile::readString(folder.path("data/logs/korvo.log")),
                testing::HasSubstr("applicationDidEnterBackground"));
    EXPECT_TRUE(VLFile::exists(folder.path("data/user_data.dat")));
}
