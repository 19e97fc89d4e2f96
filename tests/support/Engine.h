#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "support/TempFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace test {

/// The engine with no window, on the shipped assets, stepped by hand. No GL context exists until pixels are asked for.
/// Positions are in design units.
class Engine {
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// Without a `writableFolder` a temporary one is made, and removed at the end.
    explicit Engine(engine::Size frameSize = {540, 960}, const std::string& writableFolder = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Waits for the task pool and releases the scenes.
    ~Engine();

    /// The absolute path of `name` in the writable folder.
    std::string path(const std::string& name = {}) const;

    /// Replaces the running scene, by an empty one when none is given, and lets it enter.
    engine::Scene* show(engine::Scene* scene = nullptr);
    void step(int frames = 1);
    /// Steps as many frames as fill `seconds`.
    void advance(float seconds);
    /// Steps until `done` holds, leaving other threads time to work. False after `timeout` seconds of real time.
    bool stepUntil(const std::function<bool()>& done, float timeout = 20);

    /// Touches are handled at once; none of these steps a frame.
    void touchDown(engine::Vec2 position, int id = 0);
    void touchMove(engine::Vec2 position, int id = 0);
    void touchUp(engine::Vec2 position, int id = 0);
    void tap(engine::Vec2 position, int id = 0);
    /// Down, a move in each of `frames` frames, up.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10, int id = 0);
    void wheel(engine::Vec2 position, engine::Vec2 notches);
    /// Presses and releases.
    void press(engine::Key key);
    void pressBack() { press(engine::Key::Back); }
    void type(const std::string& text);

    /// Records a frame, without GL, if one is needed, as the main loop would. True when it was.
    bool drawIfNeeded();
    /// Draws the running scene. The image is in frame pixels.
    engine::Image capture();
    /// Draws the running scene and reads one point.
    engine::Color4 pixel(engine::Vec2 position);
    bool savePng(const std::string& file) { return capture().savePng(file); }

    /// What a paste gives.
    std::string clipboard;
    /// The links that the app asked the system to open.
    std::vector<std::string> openedUrls;

private:
    std::optional<TempFolder> temporaryFolder_;
};

} // namespace test
