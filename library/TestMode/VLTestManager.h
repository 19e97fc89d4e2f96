#pragma once

#include "Misc/VLEventBus.h"
#include "TestMode/TouchInfo.h"
#include "engine/DrawNode.h"

#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <memory>

struct VLBaseSceneButtonClickTestEvent;

namespace ui {
class List;
}

namespace velmolib {

class VLTest;

enum class VLTestMode { NONE, REC, RUN };

/// Records what a tester does on the scenes' views, or replays it, as "test_config" in `config/app.json` or a
/// test-loop launch request says. Engine thread only.
class VLTestManager {
public:
    static VLTestManager* getInstance();

    /// Chooses the mode, once at start-up. In a replay, `continuation` waits until the test has loaded or failed to.
    void initialize(const std::function<void()>& continuation);
    /// Records from now on, and stores the test when the app goes to the background, until that has worked once.
    void setupRecording();
    void run(const std::function<void()>& continuation);
    /// Chooses the replay of `scenario`, at whose end the app ends too.
    void setScenarioFromFirebase(int scenario);

    void createTestEvent(const TouchInfo& touch);
    void save();
    void update(float dt);

private:
    VLTestManager();
    ~VLTestManager();

    bool takeLaunchRequest(const rapidjson::Value& payload);
    void startUpdates();

    void recordTouchBegin(const VLBaseSceneButtonClickTestEvent& event);
    void recordTouchEnd(const VLBaseSceneButtonClickTestEvent& event);
    void recordSceneChange(const std::string& sceneName);

    void setupDebug();
    void _drawDot(engine::Vec2 framePosition);
    void clearDot();

    VLTestMode mode_ = VLTestMode::NONE;
    std::string projectName_;
    int scenario_ = 0;
    bool fromLaunchRequest_ = false;
    std::unique_ptr<VLTest> test_;

    /// By finger.
    std::map<int, TouchInfo> touches_;
    /// The list that the touch now beginning has passed last, and the item it came from.
    engine::RefPtr<ui::List> pendingList_;
    int pendingItemIndex_ = 0;
    float sinceLastStep_ = 0;
    bool saved_ = false;

    engine::RefPtr<engine::DrawNode> debugNode_;
    VLEventTokens tokens_;
};

} // namespace velmolib
