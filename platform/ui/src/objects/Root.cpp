/*
 * Connects a tree of objects to an engine scene through a stage node, which carries the root's
 * node, its scale and the input listeners. Touches and wheel events go from the dispatcher through
 * the stage to the touch router. Entering and leaving the scene come back to the root as
 * setOnStage calls. A file-wide pointer remembers the current global root.
 */
#include "ui/Root.h"

#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "input/TouchRouter.h"

namespace ui {
namespace {

Root* globalRoot = nullptr;
bool soundEnabled = true;

} // namespace

/// Stands for a root in its scene: scales it to the window and tells it when the scene runs.
class StageNode : public engine::Node {
public:
    explicit StageNode(Root& owner) : root(&owner) {}

    void onEnter() override {
        Node::onEnter();
        if (root)
            root->setOnStage(true);
    }

    void onExit() override {
        if (root)
            root->setOnStage(false);
        Node::onExit();
    }

    Root* root;
};

Root::Root(engine::Scene* scene, int zOrder)
    : scene_(scene),
      zOrder_(zOrder),
      stage_(engine::makeRef<StageNode>(*this)),
      touches_(std::make_unique<TouchRouter>(*this)) {
    setOpaque(false);
}

Root::~Root() {
    if (globalRoot == this)
        globalRoot = nullptr;
    // The stage is reference counted and may outlive the root. Its pointer is cleared before the
    // removal, so that a late onExit cannot call into a root that is being destroyed.
    stage_->root = nullptr;
    engine::EventDispatcher::shared()->removeListenersOf(stage_);
    stage_->removeFromParent();
}

bool Root::init() {
    if (!scene_ || !Component::init())
        return false;
    setSize(Screen::getSize());
    stage_->setScale({Screen::getScale(), Screen::getScale()});
    stage_->addChild(getNode());
    auto* input = engine::EventDispatcher::shared();
    input->addTouchListener(stage_, [this](const engine::Touch& touch) { return touches_->handleTouch(touch); });
    input->addWheelListener(stage_, [this](const engine::WheelEvent& wheel) { return touches_->handleWheel(wheel); });
    // The stage joins the scene last, when its child and listeners are in place. Clearing scene_
    // makes a second init return false.
    std::exchange(scene_, nullptr)->addChild(stage_, zOrder_);
    return true;
}

Root* Root::getGlobal() {
    return globalRoot;
}

void Root::setGlobal(Root* root) {
    globalRoot = root;
}

bool Root::isSoundEnabled() {
    return soundEnabled;
}

void Root::setSoundEnabled(bool enabled) {
    soundEnabled = enabled;
}

void Root::playSound(const std::string&, float) {}

void Root::onEnter() {
    // The root that entered last becomes the global one. Leaving does not reset this; only the
    // destructor or setGlobal does.
    globalRoot = this;
    Component::onEnter();
}

void Root::onExit() {
    touches_->cancelAll();
    Component::onExit();
}

} // namespace ui
