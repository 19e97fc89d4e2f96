/*
 * Keeps a stack of scenes, runs the top one and records its frames. Pushing, replacing and popping
 * only edit the stack and raise a flag; the running scene changes later in step(), after the
 * scheduler's callbacks and before the autorelease pool is drained. A scene that leaves from its
 * own callback therefore stays alive until that callback is over. Recording a frame clears the
 * request for a redraw.
 */
#include "engine/Director.h"

#include "engine/Canvas.h"
#include "engine/Scheduler.h"
#include "engine/View.h"
#include "render/DrawList.h"

namespace engine {

Director* Director::shared() {
    static auto* const instance = new Director;
    return instance;
}

Director::Director() : frame_(std::make_unique<DrawList>()) {}

Director::~Director() = default;

void Director::pushScene(Scene* scene) {
    if (!scene)
        return;
    stack_.emplace_back(scene);
    sceneChanged_ = true;
}

void Director::replaceScene(Scene* scene) {
    // A null scene leaves the stack as it is.
    if (scene && !stack_.empty()) {
        autoreleased(stack_.back());
        stack_.pop_back();
    }
    pushScene(scene);
}

void Director::popScene() {
    if (stack_.empty())
        return;
    // A scene may pop itself, so it must outlive the call.
    autoreleased(stack_.back());
    stack_.pop_back();
    sceneChanged_ = true;
    // With the stack empty no change is applied, so running_ keeps its scene until
    // releaseScenes().
    if (stack_.empty())
        end();
}

void Director::popToRootScene() {
    while (stack_.size() > 1)
        popScene();
}

void Director::startAnimation() {
    stopped_ = false;
    requestRedraw();
}

Size Director::getWinSize() const {
    return View::shared()->getDesignResolutionSize();
}

Size Director::getVisibleSize() const {
    return View::shared()->getVisibleRect().size();
}

Rect Director::getSafeAreaRect() const {
    return View::shared()->getVisibleRect();
}

void Director::setDisplayStats(bool display) {
    if (std::exchange(displayStats_, display) != display)
        requestRedraw();
}

void Director::step(float dt) {
    if (stopped_)
        return;
    Scheduler::shared()->update(dt);
    applySceneChange();
    drainAutoreleasePool();
}

void Director::applySceneChange() {
    // The flag is cleared before the hooks run, so a scene change made by a hook is kept for the
    // next call.
    if (!std::exchange(sceneChanged_, false) || stack_.empty())
        return;
    // Even when it is the running one again: a scene that has asked to leave waits for its exit.
    const RefPtr<Scene> next = stack_.back();
    exitRunningScene();
    // `next` holds the scene through its hooks, even if one of them takes it off the stack.
    running_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
    requestRedraw();
}

void Director::exitRunningScene() {
    if (!running_)
        return;
    // Touches are cancelled while the old scene is still the running one.
    View::shared()->cancelTouches();
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_.reset();
}

const DrawList& Director::recordFrame(Size pixels) {
    const View& view = *View::shared();
    const Size frame = view.getFrameSize();
    {
        Canvas canvas(*frame_, pixels);
        // Design units go to frame units first and then to pixels: a frame 400 wide on 800 pixels
        // scales by 2.
        canvas.transform(Transform::scaling(pixels.width / frame.width, pixels.height / frame.height) *
                         view.getDesignToFrameTransform());
        canvas.clip({{}, getWinSize()});
        if (running_)
            running_->visit(canvas);
        if (displayStats_) {
            const Rect visible = view.getVisibleRect();
            const float size = visible.height / 60;
            // These are the previous frame's numbers, since stats_ is set only after the canvas is
            // gone.
            canvas.drawText(std::to_string(stats_.drawCalls) + " calls, " + std::to_string(stats_.triangles) +
                                " triangles",
                            {visible.x + size, visible.maxY() - size}, {.size = size});
        }
    }
    stats_ = {stats_.framesDrawn + 1, frame_->batches.size(), frame_->vertices.size() / 3};
    needsRedraw_ = false;
    return *frame_;
}

void Director::releaseScenes() {
    exitRunningScene();
    while (!stack_.empty()) {
        // Taken off the stack before it is released, so code run by its destructor finds the stack
        // in order.
        const RefPtr<Scene> top = std::move(stack_.back());
        stack_.pop_back();
    }
    drainAutoreleasePool();
}

} // namespace engine
