/*
 * Drives the Director, Scheduler, EventDispatcher and TaskPool frame by frame through
 * `test::Engine` and compares what happened with a log of strings. Scenes, timers, listeners and
 * finished tasks append to that log, so its order is the order of events. Much of the engine's
 * work waits for the next frame: a test makes a change, calls `step` or `advance`, and then looks
 * at the log. Several tests change a list while the engine is walking through it.
 */
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/TaskPool.h"
#include "support/Engine.h"

#include <gmock/gmock.h>

#include <future>
#include <numeric>
#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// Notes its own entering, exiting and destruction. It keeps a reference to the log, which must
// therefore outlive the scene.
class LoggedScene : public Scene {
public:
    LoggedScene(const std::string& name, Log& log) : log_(log) { setName(name); }
    // The name belongs to a base class, which is destroyed after this body, so it can still be
    // read here.
    ~LoggedScene() override { note("dies"); }

    void onEnter() override {
        Scene::onEnter();
        note("enters");
    }
    void onExit() override {
        Scene::onExit();
        note("exits");
    }

private:
    void note(const std::string& what) { log_.push_back(getName() + " " + what); }

    Log& log_;
};

class SceneTest : public testing::Test {
protected:
    // Hands over the log and leaves it empty, so each expectation covers only what happened since
    // the one before.
    Log takeLog() { return std::exchange(log, {}); }
    Scheduler::Update logging(const std::string& line) {
        return [this, line](float) { log.push_back(line); };
    }

    // Declared ahead of `engine` and so destroyed after it: scenes that die with the engine still
    // write here.
    Log log;
    test::Engine engine;
    Director& director = *Director::shared();
    Scheduler& scheduler = *Scheduler::shared();
};

TEST_F(SceneTest, CreatedObjectsDieWithTheFrameUnlessHeld) {
    struct Failing : Ref {
        // A false `init` makes `create` return null in place of a half-built object.
        bool init() { return false; }
    };
    EXPECT_EQ(create<Failing>(), nullptr);

    create<LoggedScene>("loose", log);
    RefPtr<Node> held = create<LoggedScene>("held", log);
    EXPECT_THAT(log, IsEmpty());
    // An object nobody holds lasts until the frame ends, which gives the caller time to attach it.
    // Once a RefPtr has held it past that, it dies as soon as the last reference goes.
    engine.step();
    EXPECT_THAT(takeLog(), ElementsAre("loose dies"));
    held = nullptr;
    EXPECT_THAT(takeLog(), ElementsAre("held dies"));
}

TEST_F(SceneTest, StackChangesTakeEffectBetweenFrames) {
    director.runWithScene(create<LoggedScene>("splash", log));
    engine.step();
    director.replaceScene(create<LoggedScene>("root", log));
    // The replacement is only noted down so far; `splash` keeps the stage until the step.
    EXPECT_THAT(takeLog(), ElementsAre("splash enters"));
    engine.step();
    // Which of these comes first is left open; the test asks only that all happen within one step.
    EXPECT_THAT(takeLog(), testing::UnorderedElementsAre("splash exits", "splash dies", "root enters"));

    for (const char* name : {"menu", "search"}) {
        director.pushScene(create<LoggedScene>(name, log));
        engine.step();
    }
    // Scenes below the top exit but do not die, as the stack still holds them.
    EXPECT_THAT(takeLog(), ElementsAre("root exits", "menu enters", "menu exits", "search enters"));

    director.popToRootScene();
    engine.step();
    // `menu` had already exited when `search` covered it, so it dies without exiting a second
    // time.
    EXPECT_THAT(takeLog(), testing::UnorderedElementsAre("search exits", "search dies", "menu dies", "root enters"));
    // With the root already on top and nothing pending, this must not make it exit and enter
    // again.
    director.popToRootScene();
    engine.step();
    EXPECT_THAT(log, IsEmpty());

    EXPECT_FALSE(director.hasEnded());
    // Popping the last scene ends the director at once, without waiting for a frame.
    director.popScene();
    EXPECT_TRUE(director.hasEnded());
}

// A scene that has pushed another ignores its buttons until it has exited.
TEST_F(SceneTest, APushUndoneWithinTheFrameStillLetsTheSceneExit) {
    engine.show(create<LoggedScene>("root", log));
    takeLog();
    director.pushScene(create<Scene>());
    // The stack is back where it began before any frame ran. The root must still exit and enter,
    // or it would go on ignoring its buttons.
    director.popToRootScene();
    engine.step();
    EXPECT_THAT(log, ElementsAre("root exits", "root enters"));
}

TEST_F(SceneTest, ANodesTimerCountsOnlyWhileItRunsAndDiesWithIt) {
    Scene* scene = engine.show();
    Node* doomed = create<Node>();
    scene->addChild(doomed);
    // Both timers are called "timer"; names belong to a node and do not clash. At 0.1 seconds this
    // one would fire in the first `advance` had it outlived its node.
    doomed->scheduleOnce("timer", 0.1f, [&] { log.push_back("doomed"); });
    scene->scheduleOnce("timer", 1, [&] { log.push_back("fired"); });
    doomed->removeFromParent();
    engine.advance(0.5f);

    director.pushScene(create<Scene>());
    // These five seconds pass while the scene is covered and must not count. Its one-second timer
    // stands at 0.5 before them and at no more than 0.9 after the next 0.4.
    engine.advance(5);
    director.popScene();
    engine.advance(0.4f);
    EXPECT_THAT(log, IsEmpty());
    engine.advance(3);
    EXPECT_THAT(log, ElementsAre("fired"));
}

TEST_F(SceneTest, UpdatesRunByPriorityAndMayChangeTheScheduleAsTheyRun) {
    // Only the addresses matter, as keys for the scheduler; the values are not read.
    int first, second, third, added;
    scheduler.scheduleUpdate(&third, logging("third"), 1);
    scheduler.scheduleUpdate(&second, logging("second"));
    scheduler.scheduleUpdate(
        &first,
        [&](float) {
            // The callback removes itself and goes on using its captures, so the scheduler has to
            // keep it alive until it returns.
            scheduler.unscheduleUpdate(&first);
            scheduler.unscheduleUpdate(&second);
            scheduler.scheduleUpdate(&added, logging("added"));
            log.push_back("first");
        },
        -1);
    engine.step(2);
    // Lower priorities run first: -1, then the default, then 1. In the first frame `second` is
    // already gone and `added` has to wait; in the second, `added` runs ahead of `third`.
    EXPECT_THAT(takeLog(), ElementsAre("first", "third", "added", "third"));

    director.stopAnimation();
    engine.step();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SceneTest, OnlyAChangeThatShowsAsksForAFrame) {
    Node* parent = create<Node>();
    Node* child = create<Node>();
    parent->addChild(child);
    engine.show()->addChild(parent);
    // Uses up the draw that showing the scene asked for; otherwise the first step below would be
    // credited with it.
    ASSERT_TRUE(engine.drawIfNeeded());

    // The steps build on each other and must stay in this order: turning the child draws nothing
    // only because its parent was hidden just before.
    const std::tuple<const char*, std::function<void()>, bool> steps[] = {
        {"time passes", [&] { engine.advance(1); }, false},
        {"moved",
         [&] {
             child->setPosition({1, 2});
         },
         true},
        {"moved to the same place",
         [&] {
             child->setPosition({1, 2});
         },
         false},
        {"hidden", [&] { parent->setVisible(false); }, true},
        {"turned while hidden", [&] { child->setRotation(10); }, false},
        {"shown", [&] { parent->setVisible(true); }, true},
        {"faded out", [&] { child->setAlpha(0); }, true},
        {"faded in", [&] { child->setAlpha(1); }, true},
        {"removed", [&] { child->removeFromParent(); }, true},
    };
    for (const auto& [name, act, draws] : steps) {
        act();
        EXPECT_EQ(engine.drawIfNeeded(), draws) << name;
    }
}

TEST_F(SceneTest, CustomListenersMayComeAndGoDuringADelivery) {
    EventDispatcher& events = *EventDispatcher::shared();
    ListenerId first = 0, second = 0;
    // The ids are captured by reference because `second` is assigned only after this callback has
    // been made.
    first = events.addCustomListener("event", [&](void* data) {
        events.removeListener(first);
        events.removeListener(second);
        events.addCustomListener("event", [&](void*) { log.push_back("added"); });
        log.push_back(*static_cast<std::string*>(data));
    });
    second = events.addCustomListener("event", [&](void*) { log.push_back("removed"); });
    events.addCustomListener("other", [&](void*) { log.push_back("other"); });

    std::string data = "first";
    events.dispatchCustomEvent("event", &data);
    events.dispatchCustomEvent("event");
    // In the first delivery the removed listener is skipped and the new one not yet called; the
    // second reaches the new one alone.
    EXPECT_THAT(log, ElementsAre("first", "added"));
}

TEST_F(SceneTest, TasksRunSideBySideAndReportOnTheEngineThread) {
    std::promise<void> secondRan;
    // The thread id is taken here, on the engine thread, and compared with the thread that later
    // runs the callback.
    const auto done = [&, engineThread = std::this_thread::get_id()] {
        log.push_back(std::this_thread::get_id() == engineThread ? "done" : "wrong thread");
    };
    TaskPool& pool = *TaskPool::shared();
    // Waits for the task queued after it, so a pool with a single worker would hang here.
    pool.enqueue([&] { secondRan.get_future().wait(); }, done);
    pool.enqueue([&] { secondRan.set_value(); }, done);
    // A task that throws must neither bring down its worker nor lose its callback: three are
    // expected below.
    pool.enqueue([] { throw std::runtime_error("broken"); }, done);

    std::vector<int> order, expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    // The vector has no lock. That works only if ordered tasks run one at a time, and it is read
    // after the pool is idle.
    for (const int i : expected)
        pool.enqueueInOrder([&order, i] { order.push_back(i); });

    pool.waitUntilIdle();
    // Idle means the work is done, not reported: the callbacks wait for the next step.
    EXPECT_THAT(log, IsEmpty());
    engine.step();
    EXPECT_THAT(log, ElementsAre("done", "done", "done"));
    EXPECT_EQ(order, expected);
}

} // namespace
