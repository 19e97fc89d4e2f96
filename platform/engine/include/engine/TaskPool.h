#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs slow work away from the engine thread. Any thread may enqueue.
class TaskPool {
public:
    using Task = std::function<void()>;

    static TaskPool* shared();

    /// Runs `work` on one of several I/O workers, then `done` on the engine thread in a later frame, even when `work`
    /// threw. Both are destroyed on the engine thread, so they may hold what lives there.
    void enqueue(Task work, Task done = {});
    /// The same, for work whose order matters: these tasks run one at a time, as they were enqueued.
    void enqueueInOrder(Task work, Task done = {});
    /// Blocks until all work has run. The `done` calls then wait for the next frame. Not from a worker.
    void waitUntilIdle();

private:
    class Queue;

    TaskPool();
    ~TaskPool();

    std::unique_ptr<Queue> parallel_;
    std::unique_ptr<Queue> ordered_;
};

} // namespace engine
