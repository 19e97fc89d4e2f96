/*
 * Keeps a locked queue of functions that any thread can add to or cancel from, and that `update`
 * empties on the engine thread as the entries fall due. Entries run in the order they were queued,
 * within a frame.
 */
#include "Misc/VLCocosThread.h"

#include "Misc/VLCrashAnalytics.h"
#include "engine/Scheduler.h"

#include <algorithm>

VLCocosThread* VLCocosThread::getInstance() {
    // Never deleted, so threads still running at exit can go on using it.
    static auto* const instance = new VLCocosThread;
    return instance;
}

void VLCocosThread::initialize() {
    engine::Scheduler::shared()->scheduleUpdate(getInstance(), [](float dt) { getInstance()->update(dt); });
}

long VLCocosThread::invoke(const std::string& name, std::function<void()> function) {
    return invoke(name, 0, std::move(function));
}

long VLCocosThread::invoke(const std::string& name, float delay, std::function<void()> function) {
    VLCocosThread& self = *getInstance();
    const std::scoped_lock lock(self.mutex_);
    // The id is taken and advanced under the same lock as the queue, so no two calls share one.
    self.queue_.push_back({name, self.nextId_, delay, std::move(function)});
    return self.nextId_++;
}

bool VLCocosThread::cancelInvoke(long id) {
    if (id <= 0)
        return false;
    VLCocosThread& self = *getInstance();
    // Destroyed outside the lock: what it has captured may cancel a call of its own.
    std::function<void()> cancelled;
    const std::scoped_lock lock(self.mutex_);
    const auto found = std::find_if(self.queue_.begin(), self.queue_.end(),
                                    [id](const Invokation& waiting) { return waiting.id == id; });
    if (found == self.queue_.end())
        return false;
    cancelled = std::move(found->function);
    self.queue_.erase(found);
    return true;
}

void VLCocosThread::update(float dt) {
    // Due calls are moved out under the lock and run after it is released, so they can call
    // `invoke` or `cancelInvoke` without a deadlock.
    std::vector<Invokation> due;
    {
        const std::scoped_lock lock(mutex_);
        for (auto waiting = queue_.begin(); waiting != queue_.end();) {
            // Tested before the frame's time is taken off: a delay of 0.5 with frames of 0.25
            // falls to 0.25, then 0, and runs in the third frame.
            if (waiting->delay > 0) {
                waiting++->delay -= dt;
            } else {
                due.push_back(std::move(*waiting));
                waiting = queue_.erase(waiting);
            }
        }
    }
    for (const Invokation& invocation : due) {
        // A call that throws a `std::exception` is reported, and the remaining ones still run.
        try {
            invocation.function();
        } catch (const std::exception& exception) {
            VLCrashAnalytics::shared()->recordException("Velmolib - CocosThread - " + invocation.name, exception);
        }
    }
}
