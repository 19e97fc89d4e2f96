/*
 * Runs the engine without a window: the constructor points its shared objects at the test's
 * folders and callbacks, and the destructor undoes the callbacks. Time passes only when frames are
 * stepped, each by the same fixed amount. Input goes directly to the view after conversion from
 * design to frame coordinates, and pixels come from an offscreen render. The engine's state is
 * shared by the process, so two of these at once would overwrite each other's settings.
 */
#include "support/Engine.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Offscreen.h"
#include "engine/TaskPool.h"
#include "engine/View.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

using engine::Director;
using engine::TouchPhase;
using engine::Vec2;
using engine::View;

namespace test {
namespace {

Vec2 toFrame(Vec2 position) {
    return View::shared()->getDesignToFrameTransform().apply(position);
}

} // namespace

Engine::Engine(engine::Size frameSize, const std::string& writableFolder) {
    if (writableFolder.empty())
        temporaryFolder_.emplace();
    engine::FileUtils::shared()->setAssetFolder(KORVO_SHARE_DIR "/assets");
    if (!engine::FileUtils::shared()->setWritablePath(temporaryFolder_ ? temporaryFolder_->path() : writableFolder))
        throw std::runtime_error("The writable folder cannot be made");
    View::shared()->setFrameSize(frameSize);
    // This callback and the next capture `this`, so the destructor has to replace them before the
    // object goes.
    View::shared()->setClipboardSource([this] { return clipboard; });
    engine::Application::setUrlOpener([this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
}

Engine::~Engine() {
    // Background tasks finish before the scenes are released, and before the temporary folder, a
    // member, is removed after this body.
    engine::TaskPool::shared()->waitUntilIdle();
    Director::shared()->releaseScenes();
    View::shared()->setClipboardSource({});
    engine::Application::setUrlOpener({});
}

std::string Engine::path(const std::string& name) const {
    return engine::FileUtils::shared()->getWritablePath() + name;
}

engine::Scene* Engine::show(engine::Scene* scene) {
    Director::shared()->replaceScene(scene ? scene : engine::create<engine::Scene>());
    // Makes the change happen now, so that the new scene is already running on return without a
    // frame being stepped.
    Director::shared()->applySceneChange();
    return Director::shared()->getRunningScene();
}

void Engine::step(int frames) {
    for (int i = 0; i < frames; ++i)
        Director::shared()->step(FrameTime);
}

void Engine::advance(float seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, and less than half a frame steps
    // none.
    step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool Engine::stepUntil(const std::function<bool()>& done, float timeout) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(timeout);
    // The condition is tested first, so one that already holds steps nothing, and one met by the
    // last step still counts after the deadline. The deadline is in real time, while app time
    // moves by `FrameTime` a step and may run far ahead of it.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        std::this_thread::yield();
    }
    return true;
}

void Engine::touchDown(Vec2 position, int id) {
    View::shared()->handleTouch(TouchPhase::Began, id, toFrame(position));
}

void Engine::touchMove(Vec2 position, int id) {
    View::shared()->handleTouch(TouchPhase::Moved, id, toFrame(position));
}

void Engine::touchUp(Vec2 position, int id) {
    View::shared()->handleTouch(TouchPhase::Ended, id, toFrame(position));
}

void Engine::tap(Vec2 position, int id) {
    touchDown(position, id);
    touchUp(position, id);
}

void Engine::drag(Vec2 from, Vec2 to, int frames, int id) {
    touchDown(from, id);
    // Starts at 1 so that the last move lands on `to`: with 10 frames the moves are at 1/10, 2/10
    // and so on up to 10/10. With 0 frames the touch goes down at `from` and up at `to` with no
    // move between.
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        touchMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)), id);
    }
    touchUp(to, id);
}

void Engine::wheel(Vec2 position, Vec2 notches) {
    View::shared()->handleWheel(toFrame(position), notches);
}

void Engine::press(engine::Key key) {
    View::shared()->handleKey(key, true);
    View::shared()->handleKey(key, false);
}

void Engine::type(const std::string& text) {
    View::shared()->handleText(text);
}

bool Engine::drawIfNeeded() {
    const bool needed = Director::shared()->needsRedraw();
    if (needed)
        Director::shared()->recordFrame(View::shared()->getFrameSize());
    return needed;
}

engine::Image Engine::capture() {
    return engine::renderOffscreen();
}

engine::Color4 Engine::pixel(Vec2 position) {
    const Vec2 point = toFrame(position);
    // Renders the whole scene for one point; to read several, call `capture` once and convert the
    // positions to frame pixels.
    return capture().at(static_cast<int>(point.x), static_cast<int>(point.y));
}

} // namespace test
