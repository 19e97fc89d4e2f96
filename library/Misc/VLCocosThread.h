#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <string>

/// The way back to the engine thread: any thread queues a function, and a coming frame runs it.
class VLCocosThread {
public:
    static VLCocosThread* getInstance();
    /// Has the scheduler run the queue every frame. Nothing runs before this.
    static void initialize();

    /// Returns an id above 0 for `cancelInvoke`. `name` labels the crash report when the function throws.
    static long invoke(const std::string& name, std::function<void()> function);
    /// `delay` is in seconds of frame time, so it stands still in the background.
    static long invoke(const std::string& name, float delay, std::function<void()> function);
    /// False when the call is no longer waiting, which includes being due in the frame now running.
    static bool cancelInvoke(long id);

    /// Runs the due calls. Engine thread only.
    void update(float dt);

private:
    struct Invokation {
        std::string name;
        long id;
        float delay;
        std::function<void()> function;
    };

    long nextId_ = 1;
    std::mutex mutex_;
    std::list<Invokation> queue_;
};
