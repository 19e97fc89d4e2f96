#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class VLBaseAsyncTask {
public:
    virtual ~VLBaseAsyncTask() = default;
    virtual void dispatch() = 0;
    virtual void join() = 0;
};

/// A job split into parts, each run on a thread of its own. Used from one owning thread; dying waits for the parts.
class VLCPUAsyncTask : public VLBaseAsyncTask {
public:
    using Job = std::function<void(unsigned partIndex, unsigned partCount)>;

    class Worker {
    public:
        Worker(VLCPUAsyncTask& task, unsigned partIndex, Job job);
        ~Worker();

        /// Waits for this worker's previous run, then starts the part again.
        void dispatch();
        bool idle() const;

    private:
        friend class VLCPUAsyncTask;

        void setIdle(bool idle);

        VLCPUAsyncTask& task_;
        unsigned partIndex_;
        Job job_;
        std::thread thread_;
        bool idle_ = true;
    };

    VLCPUAsyncTask() = default;
    VLCPUAsyncTask(unsigned partCount, const Job& job);
    ~VLCPUAsyncTask() override;

    /// Waits for the running parts, then replaces the job.
    void setTask(unsigned partCount, const Job& job);
    void dispatch() override;
    void join() final;
    bool idle() const;

private:
    bool allIdle() const;

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::unique_ptr<Worker>> workers_;
};
