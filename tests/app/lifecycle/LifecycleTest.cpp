/*
 * Checks how the app starts, pauses, resumes and ends, first inside the test process and then on
 * the built program. The Lifecycle tests drive the application singletons directly and note the
 * order of their events, and the AppConfig test parses small JSON texts. The Program tests run the
 * executable through a shell, with no display, an offscreen driver or a test screen, and judge it
 * by its exit status, its output and the files it leaves in its data folder.
 */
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
#include "support/Screen.h"
#include "support/Shell.h"

#include <gmock/gmock.h>
#include <sys/file.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include <unistd.h>

using engine::Director;
using engine::ResolutionPolicy;
using testing::ElementsAre;

TEST(Lifecycle, StartsOnceWithItsHandlersAroundTheServices) {
    // The launch is held back so that the left-over file and the handlers are in place before
    // start-up runs.
    test::App app({.size = {1536, 2048}, .online = false, .launch = false});
    VLFile::writeString("left over", VLDirectory::getWritablePath("temp/file", true));
    std::vector<std::size_t> analyticsStarts;
    // Each call notes how often analytics had been started by then, which tells on which side of
    // the services the handler ran.
    const auto note = [&] { analyticsStarts.push_back(app.java.calls("Analytics.initialize").size()); };
    VLInitializer::shared()->addPreInitialization(note);
    VLInitializer::shared()->addPostInitialization(note);
    app.launch();
    // Start-up is over by now: neither a handler added late nor a second initialize() may add an
    // entry to the list.
    VLInitializer::shared()->addPreInitialization(note);
    Velmolib::shared()->initialize();

    // The handler added before the services sees 0 starts and the one added after them sees 1. A
    // third entry would mean that a late handler ran, and a 2 that the services started twice.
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
        // The inner lambda takes any arguments, so one helper serves the typed bus events, the
        // named engine events and the deferred call. It copies the step's name but refers to the
        // local list.
        return [&steps, step](auto...) {
            // The director's state is noted with each name, so the expected list also pins down
            // between which steps the animation stops and starts again.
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
    // Work pushed while the app is in the background has to wait: it is expected after the
    // director runs again and before the app is told that it is active.
    VLApplication::shared()->getDirectorValidator()->push(noting("deferred"));
    VLApplication::shared()->enterForeground();
    EXPECT_THAT(steps, ElementsAre("VLApplication_WillResignActive running", "bus background running",
                                   "VLApplication_DidEnterBackground stopped", "bus foreground stopped",
                                   "VLApplication_WillEnterForeground running", "deferred running",
                                   "VLApplication_DidBecomeActive running"));
    // The listeners refer to the local list of steps, so they have to go before it does.
    for (const auto id : listeners)
        engine::EventDispatcher::shared()->removeListener(id);
}

TEST(Lifecycle, TheOtherViewSetUpsFollowTheFrameAndTheDensity) {
    test::App app({.size = {1536, 2048}, .online = false});
    Velmolib& core = *Velmolib::shared();
    engine::View& view = *engine::View::shared();

    // The frame stays 1536 by 2048, a diagonal of 2560 pixels, so the density alone sets the size
    // in inches. 640 dpi makes it 4.0 inches, 367 makes 6.98, 365 makes 7.01 and 160 makes 16. The
    // middle two stand on either side of the step from phone to tablet, though their size class is
    // the same.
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
    // The design keeps the shape of the frame: 1536 / 2048 is 0.75, and 0.75 of a height of 1920
    // is 1440.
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
        // Thirty frames give anything that would make the socket while the app runs the time to do
        // so.
        app.step(30);
        EXPECT_FALSE(std::filesystem::exists(socket));
    }
    // Looked for again once the app has been destroyed, since its shutdown must not leave one
    // behind either.
    EXPECT_FALSE(std::filesystem::exists(socket));
}

TEST(AppConfig, TakesDefaultsForWhatIsMissing) {
    const test::Engine engine;
    // The cases cover how the settings bear on each other. "fairygui" alone turns Cocos off, but
    // "cocos" beside it turns it on again. A height of 0 with no policy named gives FixedHeight,
    // while "0;0" counts as no resolution and gives 540 by 960. Policy names are matched by case,
    // so "SHOW_ALL" falls back to NoBorder and "show_all" is taken.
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

// The adjacent literals join into one path, which finds the program two levels above its share
// folder.
const std::string Korvo = KORVO_SHARE_DIR "/../../korvo";
// With the display variables taken away, a start that gets past its options and its data folder
// ends at the missing display, whatever desktop the tests run on.
const std::string Program = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Korvo;
const std::string Offscreen = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " + Korvo;

/// A shell line that starts the program on the folder `data` of the working folder, runs `meanwhile` once start-up is
/// over (the program's process id is `$!`), and ends with the program's status.
std::string whileRunning(const std::string& meanwhile) {
    // The program's log goes through a named pipe. The first grep returns at the line that ends
    // start-up, then `meanwhile` runs, and cat drains the rest so that the program never blocks on
    // a full pipe. The braces share one input, so a grep inside `meanwhile` reads on in the same
    // log. `wait` comes last to make the program's status the status of the line.
    return "mkfifo log && { " + Offscreen + " --verbose --data-dir data 2>log & } && " +
           "{ grep -qm1 'applicationDidFinishLaunching.*END' && " + meanwhile + "; cat >/dev/null; } <log; wait $!";
}

} // namespace

TEST(Program, RefusesWithOneClearLine) {
    const test::TempFolder folder;
    // An array is valid JSON but not an object, which is what the --settings case needs. As a
    // plain file it also serves as a data folder that cannot be one.
    const std::string file = folder.write("file", "[]");
    std::filesystem::create_directory(folder.path("linked"));
    // The lock's name is taken by a symbolic link to another file, which the program has to refuse
    // rather than follow.
    std::filesystem::create_symlink(file, folder.path("linked/.lock"));
    // Numbers are tried just past their limits where there is one: 65536 is one more than the
    // highest port. The last case has no fault in its options and so gets as far as the missing
    // display.
    const std::pair<std::string, std::string> cases[] = {{"--loud", "unknown option '--loud'"},
                                                         {"--size", "needs a value"},
                                                         {"--size 540", "WxH"},
                                                         {"--audio-block 3", "from 16 to 8192"},
                                                         {"--service ftp://x", "http or https.*ftp"},
                                                         {"--service http://[::1", "http or https.*IPv6"},
                                                         {"--service http://localhost:65536", "http or https.*[Pp]ort"},
                                                         {"--settings " + file, "does not hold a JSON object"},
                                                         {"--data-dir " + file, "cannot write to"},
                                                         {"--data-dir " + folder.path("linked"), "cannot lock"},
                                                         {"", "display"}};
    for (const auto& [options, reason] : cases) {
        // The case's options come last, so a --data-dir among them overrides the one given to all
        // cases.
        const auto [status, output] = test::shell(Program + " --data-dir " + folder.path("data") + ' ' + options);
        EXPECT_EQ(status, 1) << options;
        // MatchesRegex has to match the whole output, so a second line or a missing line end fails
        // as well.
        EXPECT_THAT(output, testing::MatchesRegex("korvo: [^\n]*" + reason + "[^\n]*\n"));
    }
}

TEST(Program, EndsCleanlyOnTheSignalsThatAskItTo) {
    // Hang-ups come when the terminal that started the program closes: one passed on by the shell, and another when the
    // shell has gone.
    for (const std::string signals :
         {"kill -TERM $!", "kill -HUP $!", "kill -HUP $! && grep -qm1 applicationWillResignActive && kill -HUP $!"}) {
        SCOPED_TRACE(signals);
        const test::TempFolder folder;
        const auto [status, output] = test::shell("cd " + folder.path() + " && " + whileRunning(signals));
        EXPECT_EQ(status, 0) << output;
        const std::string log = VLFile::readString(folder.path("data/logs/korvo.log"));
        const std::size_t background = log.find("applicationDidEnterBackground");
        ASSERT_NE(background, std::string::npos);
        // The search starts at the background entry, so the scene must be destroyed after the app
        // went to the background. The assertion above keeps npos from being used as the starting
        // point.
        EXPECT_NE(log.find("~VLBaseScene", background), std::string::npos);
        // The log has to end with a closing entry, which shows that the program came to the end of
        // its shutdown and was not cut off.
        EXPECT_TRUE(log.ends_with("| END\n"));
        EXPECT_TRUE(VLFile::exists(folder.path("data/user_data.dat")));
    }
}

TEST(Program, EndsCleanlyWhenItsDisplayGoes) {
    test::Screen screen;
    const test::TempFolder folder;
    // `exec 2>&1` sends the shell's error output, and with it the program's, into the pipe that
    // popen() reads.
    FILE* program = popen(("exec 2>&1; cd " + folder.path() + " && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" +
                           screen.name() + ' ' + Korvo + " --verbose --data-dir data")
                              .c_str(),
                          "r");
    std::string output;
    char line[4096];
    // Reads only up to the line that ends start-up, so that the display is taken away from a
    // program that is fully up.
    while (std::fgets(line, sizeof line, program)) {
        output += line;
        if (std::string_view(line).find("applicationDidFinishLaunching") != std::string_view::npos &&
            std::string_view(line).find("END") != std::string_view::npos)
            break;
    }
    screen.end();
    // Reading on to the end of the output keeps the program from blocking on a full pipe while it
    // shuts down, and pclose() then collects its status.
    while (std::fgets(line, sizeof line, program))
        output += line;
    const int status = pclose(program);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    const std::string log = VLFile::readString(folder.path("data/logs/korvo.log"));
    const std::size_t background = log.find("applicationDidEnterBackground");
    ASSERT_NE(background, std::string::npos) << output;
    EXPECT_NE(log.find("~VLBaseScene", background), std::string::npos);
    EXPECT_TRUE(log.ends_with("| END\n"));
    EXPECT_TRUE(VLFile::exists(folder.path("data/user_data.dat")));
}

TEST(Program, LeavesAFolderInUseToTheCopyThatHasIt) {
    const test::TempFolder folder;
    // What the first copy may be writing: a second start that went on would remove both.
    const std::string held[] = {"data/temp/take", "data/krv.db.1a-2b.tmp"};
    // This runs while the first copy is up. The second copy stays in the foreground, so `$!` is
    // still the first one, which is killed at the end with no chance to tidy up. If the second
    // copy hung, timeout would stop it after 60 seconds and its status would not be the expected
    // 1.
    const std::string second = "touch " + folder.path(held[0]) + ' ' + folder.path(held[1]) + " && timeout 60 " +
                               Offscreen + " --data-dir data >second 2>&1; echo $? >second.status; kill -KILL $!";
    const auto [status, output] = test::shell("cd " + folder.path() + " && " + whileRunning(second));
    EXPECT_EQ(VLFile::readString(folder.path("second.status")), "1\n") << output;
    EXPECT_THAT(VLFile::readString(folder.path("second")),
                testing::MatchesRegex("korvo: another Korvo is using [^\n]*/data; [^\n]*--data-dir\n"));
    for (const std::string& file : held)
        EXPECT_TRUE(VLFile::exists(folder.path(file))) << file;

    // The kernel lets go of the folder when the first copy dies, so the next start gets as far as the display.
    const auto next = test::shell("cd " + folder.path() + " && " + Program + " --data-dir data");
    EXPECT_THAT(next.output, testing::MatchesRegex("korvo: no display[^\n]*\n"));
}

TEST(Program, ShowsWhyItCouldNotStartInAMessageWindowToo) {
    test::Screen screen;
    const test::TempFolder folder;
    const std::string file = folder.write("file", "");
    // Another copy has this one.
    const std::string taken = folder.write("taken/.lock", "");
    // The test itself plays the other copy by holding the lock. O_CLOEXEC keeps the descriptor out
    // of the programs started below, and LOCK_NB makes a lock that is already held fail at once
    // instead of waiting.
    const int lock = open(taken.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);

    // In the first two cases a plain file stands where a folder would have to be, once in the path
    // given and once in the home folder from which the default path is made.
    const std::pair<std::string, std::string> cases[] = {
        {Korvo + " --data-dir " + file + "/data", "cannot write to " + file + "/data"},
        {"HOME=" + file + " XDG_DATA_HOME= " + Korvo, "cannot write to " + file + "/.local/share/korvo"},
        {Korvo + " --data-dir " + folder.path("taken"), "another Korvo is using " + folder.path("taken")}};
    for (const auto& [command, reason] : cases) {
        SCOPED_TRACE(command);
        FILE* program = popen(
            ("exec 2>&1; env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + screen.name() + ' ' + command).c_str(),
            "r");
        if (const auto window = screen.awaitWindow(fileno(program))) {
            EXPECT_EQ(screen.titleOf(*window), "Korvo could not start");
            // The program waits on its message, so the window has to be closed before the output
            // can come to its end.
            screen.close(*window);
        } else {
            ADD_FAILURE() << "no message window";
        }
        std::string output;
        for (int c = 0; (c = std::fgetc(program)) != EOF;)
            output += static_cast<char>(c);
        const int status = pclose(program);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        // The reason is expected on the error output too, so the window comes in addition to the
        // line and does not replace it.
        EXPECT_THAT(output, testing::StartsWith("korvo: " + reason));
    }
    close(lock);
}

TEST(Program, SaysSoWhenNoWindowCanShowWhyItCouldNotStart) {
    const test::TempFolder folder;
    const std::string file = folder.write("file", "");
    // No server is expected under this display number, so the message window fails as well. The
    // reason must still come first, followed by a second line that says why no window showed it.
    const auto [status, output] = test::shell("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4095 " + Korvo +
                                              " --data-dir " + file + "/data");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, testing::MatchesRegex("korvo: cannot write to [^\n]*\n"
                                              "korvo: no window could say so, since there is no display [^\n]*\n"));
}
