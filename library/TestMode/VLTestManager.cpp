/*
 * Decides at start-up whether to record, replay or do neither, and drives the replay. A replay
 * loads its test from the test lab, then schedules one event each time the previous one asks for
 * the next, while the scheduler's updates advance the test's clock. Each touch that the view
 * reports during a replay is drawn as a dot on a node in the running scene. The node belongs to
 * one scene's view, so it is let go when the scene changes.
 */
#include "TestMode/VLTestManager.h"

#include "Application/VLAppConfig.h"
#include "Application/Velmolib.h"
#include "Application/VelmolibActivity.h"
#include "Misc/VLDebug.h"
#include "Misc/VLString.h"
#include "Notifications/VLNotificationManager.h"
#include "Scene/VLBaseScene.h"
#include "Scene/VLBaseSceneEvents.h"
#include "TestMode/VLTest.h"
#include "TestMode/VLTestLabAPI.h"
#include "engine/Director.h"
#include "engine/Jni.h"
#include "engine/Scheduler.h"
#include "ui/List.h"

namespace velmolib {
namespace {

constexpr const char* TestLoopAction = "com.google.intent.action.TEST_LOOP";
constexpr const char* DebugNodeName = "debugDrawNode";
constexpr int DebugNodeZOrder = 10000;
constexpr float DotRadius = 20;
constexpr engine::Color4F Magenta{1, 0, 1, 1};

// Names are matched exactly; other text, an empty one included, means no test mode.
VLTestMode parseMode(const std::string& name) {
    if (name == "REC")
        return VLTestMode::REC;
    return name == "RUN" ? VLTestMode::RUN : VLTestMode::NONE;
}

} // namespace

VLTestManager* VLTestManager::getInstance() {
    static auto* const instance = new VLTestManager;
    return instance;
}

VLTestManager::VLTestManager() : test_(std::make_unique<VLTest>()) {
    // The observer can hold this for good, because getInstance never deletes the manager. The mode
    // is checked at each touch, since it is chosen only later.
    engine::View::shared()->addTouchObserver([this](engine::TouchPhase, int, engine::Vec2 position) {
        if (mode_ == VLTestMode::RUN)
            _drawDot(position);
    });
}

VLTestManager::~VLTestManager() = default;

void VLTestManager::initialize(const std::function<void()>& continuation) {
    VLNotificationManager* notifications = VLNotificationManager::shared();
    // Must be added before the dispatch below, which can deliver the launch request that the next
    // check depends on.
    notifications->addNotificationListener(
        [this](auto& notification) { return takeLaunchRequest(notification.payload); });
    notifications->dispatchNotification();

    const VLAppConfig::TestConfig& config = Velmolib::shared()->getAppConfig()->testConfig;
    // A launch request wins over the configuration for mode and scenario. The project name comes
    // from the configuration either way.
    if (!fromLaunchRequest_) {
        mode_ = parseMode(config.action);
        scenario_ = config.scenario;
    }
    projectName_ = config.projectName;

    // Hands the continuation over to run, so it must not be called here as well.
    if (mode_ == VLTestMode::RUN) {
        run(continuation);
        return;
    }
    if (mode_ == VLTestMode::REC)
        setupRecording();
    continuation();
}

bool VLTestManager::takeLaunchRequest(const rapidjson::Value& payload) {
    if (VLJson::getString(payload, "action") != TestLoopAction)
        return false;
    // The scenario may come as text: "3" is read as 3 here and serves as the fallback for the
    // numeric read.
    const int fromText = VLString::getInt(VLJson::getString(payload, "scenario"));
    setScenarioFromFirebase(VLJson::getInt(payload, "scenario", fromText));
    return true;
}

void VLTestManager::setScenarioFromFirebase(int scenario) {
    mode_ = VLTestMode::RUN;
    scenario_ = scenario;
    // exchange returns the old value, so only the first request adds the listener. A later one
    // changes the scenario without making the app's end run twice.
    if (std::exchange(fromLaunchRequest_, true))
        return;
    // Added for launch requests only; a replay chosen by the configuration leaves the app running
    // at its end.
    engine::EventDispatcher::shared()->addCustomListener(VLFinishTestEvent::kEventName, [this](void*) {
        clearDot();
        debugNode_.reset();
        engine::jni::callStatic(VelmolibActivity::JavaClass, "finishTestLab");
        engine::Director::shared()->end();
    });
}

void VLTestManager::run(const std::function<void()>& continuation) {
    const auto replay = [this, continuation](std::unique_ptr<VLTest> test) {
        test_ = std::move(test);
        // The order matters. The clock must run and the listeners must be in place before the
        // first event is scheduled, and that event comes before the continuation so that a scene
        // wait at the start does not miss a scene the continuation opens.
        startUpdates();
        tokens_.listen<VLBaseSceneChangeSceneEvent>([this](const VLBaseSceneChangeSceneEvent& event) {
            VLDebug::log(TestLogTag, "Change to Scene: " + event.sceneName);
            clearDot();
            debugNode_.reset();
        });
        tokens_.listen<ScheduleNextEvent>([this] {
            clearDot();
            test_->scheduleNextEvent();
        });
        test_->scheduleNextEvent();
        continuation();
    };
    // The continuation also serves as the failure handler, so start-up goes on without a replay
    // when the test cannot be loaded.
    VLTestLabAPI().loadAppTest(projectName_, scenario_, replay, continuation);
}

void VLTestManager::startUpdates() {
    engine::Scheduler::shared()->scheduleUpdate(this, [this](float dt) { update(dt); });
}

void VLTestManager::update(float dt) {
    if (mode_ == VLTestMode::REC) {
        sinceLastStep_ += dt;
        // Each finger still down gets the frame's time, so touches that overlap are measured
        // separately.
        for (auto& [finger, touch] : touches_)
            touch.duration += dt;
    } else if (mode_ == VLTestMode::RUN) {
        test_->update(dt);
    }
}

void VLTestManager::setupDebug() {
    const VLBaseScene* scene = VLBaseScene::running();
    if (!scene)
        return;
    engine::Node* view = scene->getView()->getNode();
    // Releasing debugNode_ does not take the node out of its view, so one left there earlier is
    // found by name and used again.
    debugNode_ = dynamic_cast<engine::DrawNode*>(view->getChildByName(DebugNodeName));
    if (debugNode_)
        return;
    debugNode_ = engine::makeRef<engine::DrawNode>();
    debugNode_->setName(DebugNodeName);
    debugNode_->setContentSize(scene->getView()->getSize());
    view->addChild(debugNode_, DebugNodeZOrder);
}

void VLTestManager::_drawDot(engine::Vec2 framePosition) {
    // Without a running scene there is still no node, and the next touch tries again.
    if (!debugNode_)
        setupDebug();
    if (!debugNode_)
        return;
    const engine::Vec2 factor = VLFairyUtils::getScreenFactor();
    // Clearing first leaves only the latest dot.
    debugNode_->clear();
    // Undoes the scaling of VLTestEvent::setupEvent: a frame x of 200 with a factor of 2 is drawn
    // at 100.
    debugNode_->drawSolidCircle({framePosition.x / factor.x, framePosition.y / factor.y}, DotRadius, Magenta);
}

void VLTestManager::clearDot() {
    if (debugNode_)
        debugNode_->clear();
}

} // namespace velmolib
