#pragma once

#include "engine/Geometry.h"
#include "engine/Scene.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

struct DrawList;

struct FrameStats {
    std::size_t framesDrawn = 0;
    /// Of the last frame drawn.
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
};

/// Owns the scene stack and the frame. Engine thread only, unless an operation says otherwise.
class Director {
public:
    static Director* shared();

    /// The stack changes at once, but scenes exit and enter only at the end of the next `step`. Touches that are down
    /// at that moment are cancelled first. A null scene is ignored.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    /// Popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    /// Null until the first scene has entered.
    Scene* getRunningScene() const { return running_; }
    /// The scene that runs once this frame has ended; null when there is none.
    Scene* getTopScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t getSceneCount() const { return stack_.size(); }

    /// Asks the main loop to close the app. Any thread.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// While the animation is stopped nothing is updated or drawn.
    void stopAnimation() { stopped_ = true; }
    void startAnimation();
    /// Any thread.
    bool isAnimationStopped() const { return stopped_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    float getAnimationInterval() const { return interval_; }

    /// The design resolution.
    Size getWinSize() const;
    Size getWinSizeInPixels() const { return getWinSize() * contentScale_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    float getContentScaleFactor() const { return contentScale_; }
    /// The part of the design space that is on screen.
    Size getVisibleSize() const;
    /// The visible part that no notch or system bar covers, in design units.
    Rect getSafeAreaRect() const;

    /// Shows the frame statistics in a corner.
    void setDisplayStats(bool display);
    bool isDisplayStats() const { return displayStats_; }
    const FrameStats& getFrameStats() const { return stats_; }

    /// The one flag that decides whether the next frame is drawn. Nodes raise it through `Node::setNeedsRedraw`.
    void requestRedraw() { needsRedraw_ = true; }
    bool needsRedraw() const { return needsRedraw_; }

    /// One frame's work without its drawing: the scheduler, a waiting scene change, the autorelease pool.
    void step(float dt);
    /// Lets the top of the stack take over from the running scene now.
    void applySceneChange();
    /// Records the running scene for a target of `pixels`, counts the frame and lowers the redraw flag. Needs no GL.
    const DrawList& recordFrame(Size pixels);
    /// Exits the running scene and releases the whole stack.
    void releaseScenes();

private:
    Director();
    ~Director();
    void exitRunningScene();

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    std::unique_ptr<DrawList> frame_;
    FrameStats stats_;
    float interval_ = 1.0f / 60;
    float contentScale_ = 1;
    bool sceneChanged_ = false;
    bool needsRedraw_ = true;
    bool displayStats_ = false;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> ended_{false};
};

} // namespace engine
