#pragma once

#include "ui/Component.h"
#include "ui/Screen.h"

namespace engine {
class Scene;
}

namespace ui {

class StageNode;
class TouchRouter;

/// The top of one scene's objects. It covers the window, is on stage while its scene runs, and routes the touches.
/// Make it with `engine::create<Root>(scene, zOrder)` and hold it: it leaves the scene when it is destroyed.
class Root : public Component {
public:
    explicit Root(engine::Scene* scene, int zOrder = 1000);
    ~Root() override;

    /// False without a scene.
    bool init() override;

    /// The root that last came on stage or was given to `setGlobal`; null once that one is destroyed.
    static Root* getGlobal();
    static void setGlobal(Root* root);
    /// The switch for the sounds of all packages; on by default.
    static bool isSoundEnabled();
    static void setSoundEnabled(bool enabled);

    /// Asked to play the asset of a clicked object. The layer has no sound of its own, so this one does nothing.
    virtual void playSound(const std::string& file, float volume);

protected:
    void onEnter() override;
    void onExit() override;

private:
    friend class StageNode;

    engine::Scene* scene_;
    int zOrder_;
    engine::RefPtr<StageNode> stage_;
    std::unique_ptr<TouchRouter> touches_;
};

} // namespace ui
