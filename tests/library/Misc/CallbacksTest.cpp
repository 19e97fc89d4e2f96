/*
 * Drives VLEvent, VLEventBus, Validator and VLCPUAsyncTask through changes made while their
 * callbacks run or wait. Callbacks leave marks in a string or in counters, so one comparison shows
 * what ran and in which order.
 */
#include "Misc/VLCPUAsyncTask.h"
#include "Misc/VLEventBus.h"
#include "Misc/Validator.h"

#include <gmock/gmock.h>

TEST(Event, CallbacksMayChangeTheListOrDestroyIt) {
    std::string calls;
    auto event = std::make_unique<VLEvent<char>>();
    const VLEvent<char>::Callback removed = [&](char) { calls += 'r'; };
    event->addInvokeOnce([&](char c) {
        calls += c;
        event->remove(removed);
        event->add([&](char) { event.reset(); });
    });
    event->add(removed);
    VLEventTokens tokens;
    tokens.listen(*event, [&](char) { calls += 't'; });
    // This delivery marks 1 and t: removed drops out at once, and the callback added meanwhile has
    // to wait. In the next one that callback runs after t and destroys the event from inside its
    // own invoke.
    event->invoke('1');
    ASSERT_TRUE(event);
    event->invoke('2');
    EXPECT_EQ(calls, "1tt");
}

TEST(EventBus, ChangesCountFromTheNextDeliveryButTheDeadAreNeverCalled) {
    struct Ping {};
    std::string calls;
    VLEventTokens first, cleared, late;
    auto dying = std::make_unique<VLEventTokens>();
    first.listen<Ping>([&] {
        first.clear();
        cleared.clear();
        dying.reset();
        late.listen<Ping>([&](const Ping&) { calls += 'l'; });
    });
    dying->listen<Ping>([&] { calls += 'd'; });
    cleared.listen<Ping>([&] { calls += 'c'; });
    // Unlike VLEvent, the bus still serves a cleared listener in the delivery under way (c), but
    // not one whose tokens were destroyed. late joins at the second post (l).
    VLEventBus::shared()->post(Ping{});
    VLEventBus::shared()->post(Ping{});
    EXPECT_EQ(calls, "cl");
}

TEST(Validator, HoldsCallsBackUntilFlushed) {
    bool open = true;
    std::string calls;
    velmolib::Validator validator([&] { return open; });
    EXPECT_EQ(validator.push([&] { calls += 'a'; }), 0u);
    open = false;
    validator.push([&] { calls += 'b'; });
    validator.erase(validator.push([&] { calls += 'x'; }));
    // Runs in the first flush although open is still false; what it pushes there is held for the
    // second flush.
    validator.push([&] { validator.push([&] { calls += 'c'; }); });
    EXPECT_EQ(calls, "a");
    validator.flush();
    EXPECT_EQ(calls, "ab");
    validator.flush();
    EXPECT_EQ(calls, "abc");
}

TEST(CpuTask, RunsEachPartOnceForEachDispatch) {
    std::vector<unsigned> runs(4);
    VLCPUAsyncTask task(4, [&](unsigned part, unsigned count) { runs[part] += count; });
    task.join();
    task.dispatch();
    task.dispatch();
    // The 1 is the new number of parts. Two dispatches have added 4 twice to each slot, making 8;
    // the third runs a single part, which clears slot 0.
    task.setTask(1, [&](unsigned, unsigned) { runs[0] = 0; });
    task.dispatch();
    task.join();
    EXPECT_TRUE(task.idle());
    EXPECT_THAT(runs, testing::ElementsAre(0, 8, 8, 8));
}
