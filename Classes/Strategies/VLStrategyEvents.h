#pragma once

#include <map>
#include <string>

namespace ui {
class Component;
}

class VLBaseScene;
class VLMenuScene;
class VLPadsKit;
class VLPadsScene;
class VLSaveRecordScene;

namespace engine {
class Scene;
}

// The moments at which the app's behaviour may vary, as the strategy host posts them on the event
// bus. They own nothing: a listener that needs a kit or a scene later keeps it itself.

struct OnKitCreated {
    VLPadsKit* kit = nullptr;
};

struct OnKitSelected {
    VLPadsKit* kit = nullptr;
    /// Where the kit was chosen. May be null.
    VLBaseScene* scene = nullptr;
    /// What receives a modal; normally the scene's view.
    ui::Component* component = nullptr;
    /// "library", "search", "my_songs", "class_finished"...
    std::string origin;
    /// Extra analytics parameters, such as "category_name".
    std::map<std::string, std::string> parameters;
};

struct OnKitLoad {
    VLPadsKit* kit = nullptr;
    VLPadsScene* scene = nullptr;
};

struct OnWillLoadKit {
    VLPadsKit* kit = nullptr;
    VLPadsScene* scene = nullptr;
};

struct OnMenuOpened {
    VLMenuScene* scene = nullptr;
};

struct OnMenuClosed {};

struct OnTutorialPressed {
    VLPadsKit* kit = nullptr;
    VLPadsScene* scene = nullptr;
};

struct OnTutorialClosed {
    VLPadsScene* scene = nullptr;
};

struct OnEditKitPressed {
    /// The kit editor's scene, not yet shown. May be null.
    engine::Scene* scene = nullptr;
};

struct OnRecordingSaved {
    VLSaveRecordScene* scene = nullptr;
    bool share = false;
};

namespace events {

/// Posted by the strategies: the play screen should open this kit.
struct OpenPadsKit {
    VLPadsKit* kit = nullptr;
    std::string origin;
};

} // namespace events
