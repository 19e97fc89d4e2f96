#include "engine/TaskPool.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {

/// Starts its workers as they are needed; they live for the process.
class TaskPool::Queue {
public:
    explicit Queue(std::size_t mostWorkers) : mostWorkers_(mostWorkers) {}

    void push(Task work, Task done) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::make_shared<Job>(Job{std::move(work), std::move(done)}));
        if (++unfinished_ > workers_ && workers_ < mostWorkers_) {
            std::thread(&Queue::serve, this).detach();
            ++workers_;
        }
        arrived_.notify_one();
    }

    /// False when there was nothing to wait for.
    bool waitUntilIdle() {
        std::unique_lock lock(mutex_);
        const bool wasBusy = unfinished_ > 0;
        finished_.wait(lock, [this] { return unfinished_ == 0; });
        return wasBusy;
    }

private:
    struct Job {
        Task work;
        Task done;
    };

    [[noreturn]] void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            arrived_.wait(lock, [this] { return !waiting_.empty(); });
            auto job = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            run(std::move(job));
            lock.lock();
            --unfinished_;
            finished_.notify_all();
        }
    }

    static void run(std::shared_ptr<Job> job) {
        try {
            job->work();
        } catch (const std::exception& exception) {
            logWarning(std::string("A task failed: ") + exception.what());
        }
        drainAutoreleasePool();
        Scheduler::shared()->performInEngineThread([job = std::move(job)] {
            if (job->done)
                job->done();
        });
    }

    const std::size_t mostWorkers_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Job>> waiting_;
    std::size_t workers_ = 0;
    std::size_t unfinished_ = 0;
};

TaskPool* TaskPool::shared() {
    static auto* const instance = new TaskPool;
    return instance;
}

TaskPool::TaskPool()
    : parallel_(std::make_unique<Queue>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u))),
      ordered_(std::make_unique<Queue>(1)) {}

TaskPool::~TaskPool() = default;

void TaskPool::enqueue(Task work, Task done) {
    parallel_->push(std::move(work), std::move(done));
}

void TaskPool::enqueueInOrder(Task work, Task done) {
    ordered_->push(std::move(work), std::move(done));
}

void TaskPool::waitUntilIdle() {
    // Work in one queue may feed the other.
    do
        parallel_->waitUntilIdle();
    while (ordered_->waitUntilIdle());
}

} // namespace engine
