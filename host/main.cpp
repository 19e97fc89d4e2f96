/*
 * Starts the app, runs its window and turns failures into messages and an exit status. The options
 * are parsed first; then the folders, the log, the lock and the settings are set up, the Java VM
 * is started, and the window opens and runs until the app ends. Each step relies on those before
 * it, so their order matters. A step that fails throws, and one handler in run prints the reason
 * and, once start-up has begun, shows it in a window too.
 */
#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "BundledService.h"
#include "DataFolderLock.h"
#include "KeyFingers.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Options.h"
#include "SoundNotice.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/MessageWindow.h"
#include "engine/TaskPool.h"
#include "engine/Window.h"
#include "java/JavaSide.h"

#include <SDL_clipboard.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, and one level up once installed.
fs::path findShareFolder() {
    // The link names the real program file, whatever the working directory or a symbolic link used
    // to start it. A program in /usr/bin tries /usr/bin/share/korvo first and then
    // /usr/share/korvo.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& root : {programFolder, programFolder.parent_path()}) {
        if (fs::exists(root / "share/korvo/assets"))
            return root / "share/korvo";
    }
    throw std::runtime_error("the app's files (share/korvo) are missing near " + programFolder.string());
}

/// Held until the program ends.
std::unique_ptr<DataFolderLock> setUpFolders(const Options& options, const fs::path& share) {
    engine::FileUtils::shared()->setAssetFolder(share / "assets");
    if (options.dataFolder.empty())
        throw std::runtime_error("there is no home folder; name a folder for the app's data with --data-dir");
    if (!engine::FileUtils::shared()->setWritablePath(options.dataFolder))
        throw std::runtime_error("cannot write to " + options.dataFolder + "; name another folder with --data-dir");
    // Comes last because the lock needs an existing folder, which the check above has made sure
    // of.
    return std::make_unique<DataFolderLock>(options.dataFolder);
}

void setUpLog(const Options& options) {
    if (options.verbose)
        VLDebug::setConsole([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // The engine's own messages go into the same log as the app's, so that --verbose covers both.
    engine::setLogSink([](const std::string& message) { VLDebug::warn("Engine", message, true); });
}

void loadSettings(const Options& options) {
    if (!options.settingsFile.empty()) {
        if (const std::string problem = VLSettings::load(options.settingsFile); !problem.empty())
            throw std::runtime_error("cannot use the settings in " + options.settingsFile + ": " + problem);
    }
    // Applied after the file, so --service replaces the base URLs that the file gives, while its
    // other settings, such as the login, stay.
    if (!options.serviceUrl.empty() && !VLServiceSettings::pointAt(options.serviceUrl))
        throw std::runtime_error("--service takes an http or https URL");
}

std::unique_ptr<engine::Window> openWindow(engine::Size size) {
    std::string problem;
    auto window = engine::Window::open(size, problem);
    if (!window)
        throw std::runtime_error(problem);
    return window;
}

bool runApp(const Options& options) {
    const fs::path share = findShareFolder();
    setUpLog(options);
    const auto lock = setUpFolders(options, share);
    // Must come before the VM starts, which is given link_rate_app, and before the test of ApiUrl
    // that decides on the bundled service.
    loadSettings(options);
    audio::setDeviceOptions({.blockSize = options.audioBlock});

    // Declared ahead of the VM because the minimise callback refers to this variable, not to a
    // window. It stays null until openWindow below fills it.
    std::unique_ptr<engine::Window> window;
    java::startVm({.shareFolder = share,
                   .writableFolder = options.dataFolder,
                   .storePage = VLSettings::get("link_rate_app"),
                   .window = {.minimise = [&window] { window->minimize(); },
                              .close = [] { engine::Director::shared()->end(); },
                              .copyText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }}});
    java::launch();
    engine::Application::setUrlOpener([](const std::string& url) {
        return engine::jni::callStatic<bool>("com/velmostudios/velmolib/desktop/Desktop", "openLink", url);
    });

    window = openWindow(options.size);
    KeyFingers fingers;
    // The hook keeps a reference, so fingers must live for as long as the window runs.
    window->setKeyHook([&fingers](int scancode, bool down) { fingers.onKey(scancode, down); });

    const SoundNotice soundNotice;

    std::unique_ptr<BundledService> service;
    // An API URL from --service or from the settings file means that songs come from elsewhere,
    // and the bundled service is not started.
    if (VLSettings::get(VLServiceSettings::ApiUrl).empty())
        service = std::make_unique<BundledService>(share / "content", VLFile::getWritablePath(".service"));

    const bool ran = window->run();
    // Tasks still at work finish while the VM, the window, the service and the folder's lock are
    // all still there. Only then is Java told to end.
    engine::TaskPool::shared()->waitUntilIdle();
    java::terminate();
    return ran;
}

/// A start from a desktop's menu has no terminal to read the line in. Bad options come from someone at one.
void showStartProblem(std::string problem) {
    // Each part of the reason on a line of its own.
    for (std::size_t at = 0; (at = problem.find("; ", at)) != std::string::npos;)
        problem.replace(at, 2, ";\n");
    const std::string unshown = engine::showMessageWindow("Korvo could not start", problem);
    // With no display named, the program was started from a terminal, which has the line already.
    if (!unshown.empty() && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")))
        std::fprintf(stderr, "korvo: no window could say so, since %s\n", unshown.c_str());
}

int run(const std::vector<std::string>& arguments) {
    // Tells bad options from a failed start. The first are reported on the console only.
    bool starting = false;
    try {
        const Options options = Options::parse(arguments);
        if (options.help) {
            std::fputs(Options::usage().c_str(), stdout);
        } else if (options.version) {
            std::puts("korvo " KORVO_VERSION);
        } else {
            starting = true;
            // A false result becomes an exception, so that it takes the same way to the user as
            // the other failures.
            if (!runApp(options))
                throw std::runtime_error("the app could not start");
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "korvo: %s\n", exception.what());
        if (starting)
            showStartProblem(exception.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    engine::Window::shareCoresWithSound();
    // Leaves out the program's own name. By the time this returns, the locals of runApp are
    // destroyed, so the data folder is unlocked.
    const int status = run({argv + 1, argv + argc});
    // Everything is saved by now. The JVM's and the services' threads live for the process, as on a phone, so static
    // objects must not be destroyed under them.
    std::fflush(nullptr);
    // Runs no destructors of static objects and does not promise to write out buffered C streams,
    // hence the flush before it.
    std::quick_exit(status);
}
