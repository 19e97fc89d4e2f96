/*
 * Shows an item in a window, or runs it without one for a while and then writes a picture, a
 * listing or both. Both ways go through `show`, which builds the scene and applies the steps.
 * Errors arrive here as exceptions and become a message and the status 1.
 */
#include "ItemScene.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Offscreen.h"
#include "engine/View.h"
#include "engine/Window.h"
#include "ui/Package.h"

#include <filesystem>
#include <iostream>

namespace {

uiview::ItemScene& show(const uiview::Options& options) {
    // Set before the scene is created, as the choice of branch has to be known when the item is
    // built.
    ui::Package::setBranch(options.branch);
    // Only a text with a slash can be a folder: "Main" stays a package name even beside a folder
    // called Main, while "./Main" means the folder.
    const bool isFolder = options.package.find('/') != std::string::npos && std::filesystem::exists(options.package);
    const std::string package = isFolder ? std::filesystem::absolute(options.package).string() : options.package;
    auto* scene = engine::create<uiview::ItemScene>(package, options.item);
    engine::Director::shared()->runWithScene(scene);
    // Makes the change of scene take effect now rather than later, so the steps below act on the
    // current scene.
    engine::Director::shared()->applySceneChange();
    for (const auto& step : options.steps)
        scene->apply(step);
    return *scene;
}

void showInWindow(const uiview::Options& options) {
    engine::View::shared()->setTitle(options.package + "/" + options.item);
    std::string error;
    // Opened before the scene is built. On failure the text left in `error` becomes the message.
    const auto window = engine::Window::open(options.frame, error);
    if (!window)
        throw std::runtime_error(error);
    show(options);
    window->run();
}

void report(const uiview::Options& options) {
    auto* director = engine::Director::shared();
    engine::View::shared()->setFrameSize(options.frame);
    const uiview::ItemScene& scene = show(options);
    // Advances the scene by `seconds` in steps of the animation interval, with the last one cut to
    // fit. For 0.6 seconds and an interval of 0.25 the steps are 0.25, 0.25 and 0.1. With 0 or
    // less there are none.
    for (float left = options.seconds; left > 0; left -= director->getAnimationInterval())
        director->step(std::min(left, director->getAnimationInterval()));
    if (options.tree)
        scene.printTree(std::cout);
    if (!options.png.empty() && !engine::renderOffscreen().savePng(std::filesystem::absolute(options.png)))
        throw std::runtime_error("cannot write " + options.png);
    // Comes last, because `scene` refers to the scene being released.
    director->releaseScenes();
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto options = uiview::Options::parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << uiview::Options::Usage;
            return 0;
        }
        // Messages go to the error stream, which keeps the standard output free for the listing of
        // --tree.
        engine::setLogSink([](const std::string& message) { std::cerr << "uiview: " << message << "\n"; });
        // Must come before `show`, which looks for packages. The path is joined at compile time,
        // so the macro has to be a string literal.
        engine::FileUtils::shared()->setAssetFolder(KORVO_SHARE_DIR "/assets");
        options.png.empty() && !options.tree ? showInWindow(options) : report(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "uiview: " << error.what() << "\n";
        return 1;
    }
}
