/*
 * Runs one job as several parts, with a worker and a thread for each. `dispatch` marks each worker
 * busy and starts its thread; the thread marks it idle again when the job returns, which wakes
 * `join`. One mutex in the task guards the idle flags of all its workers.
 */
#include "Misc/VLCPUAsyncTask.h"

#include <algorithm>

VLCPUAsyncTask::Worker::Worker(VLCPUAsyncTask& task, unsigned partIndex, Job job)
    : task_(task), partIndex_(partIndex), job_(std::move(job)) {}

// The idle flag is set shortly before the thread ends, and destroying a joinable `std::thread`
// would terminate the program.
VLCPUAsyncTask::Worker::~Worker() {
    if (thread_.joinable())
        thread_.join();
}

void VLCPUAsyncTask::Worker::dispatch() {
    if (thread_.joinable())
        thread_.join();
    // Set before the thread exists, or a `join` right after `dispatch` could find the part idle
    // and return early.
    setIdle(false);
    try {
        thread_ = std::thread([this, partCount = static_cast<unsigned>(task_.workers_.size())] {
            job_(partIndex_, partCount);
            setIdle(true);
        });
    } catch (...) {
        // Or `join` would wait for a part that never started.
        setIdle(true);
        throw;
    }
}

bool VLCPUAsyncTask::Worker::idle() const {
    const std::scoped_lock lock(task_.mutex_);
    return idle_;
}

void VLCPUAsyncTask::Worker::setIdle(bool idle) {
    const std::scoped_lock lock(task_.mutex_);
    idle_ = idle;
    task_.finished_.notify_all();
}

VLCPUAsyncTask::VLCPUAsyncTask(unsigned partCount, const Job& job) {
    setTask(partCount, job);
}

VLCPUAsyncTask::~VLCPUAsyncTask() {
    join();
}

void VLCPUAsyncTask::setTask(unsigned partCount, const Job& job) {
    // Running parts still use their workers, so they must finish before the list is cleared.
    join();
    workers_.clear();
    for (unsigned part = 0; part < partCount; ++part)
        workers_.push_back(std::make_unique<Worker>(*this, part, job));
}

void VLCPUAsyncTask::dispatch() {
    for (const auto& worker : workers_)
        worker->dispatch();
}

void VLCPUAsyncTask::join() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return allIdle(); });
}

bool VLCPUAsyncTask::idle() const {
    const std::scoped_lock lock(mutex_);
    return allIdle();
}

// The caller must hold `mutex_`.
bool VLCPUAsyncTask::allIdle() const {
    return std::all_of(workers_.begin(), workers_.end(), [](const auto& worker) { return worker->idle_; });
}
