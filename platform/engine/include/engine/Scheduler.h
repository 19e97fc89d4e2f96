#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Runs per-frame updates and timers. Each belongs to an owner, any address, which unschedules it before it dies.
/// A callback may schedule and unschedule freely, itself included; what it adds first runs in the next frame.
/// Engine thread only, except `performInEngineThread`.
class Scheduler {
public:
    using Update = std::function<void(float dt)>;

    static Scheduler* shared();

    /// The owner's one unnamed per-frame update; it replaces an earlier one. Lower priorities run first.
    void scheduleUpdate(const void* owner, Update update, int priority = 0);
    void unscheduleUpdate(const void* owner) { unschedule(owner, {}); }
    /// A further per-frame update, told apart by its name. It replaces what the owner had under that name.
    void schedule(const void* owner, const std::string& name, Update update);
    /// Calls `callback` once, in the frame in which `delay` seconds of frame time have passed.
    void scheduleOnce(const void* owner, const std::string& name, float delay, std::function<void()> callback);
    void unschedule(const void* owner, const std::string& name);
    void unscheduleAll(const void* owner);
    /// The empty name asks for the unnamed update.
    bool isScheduled(const void* owner, const std::string& name = {}) const;
    /// Holds or releases everything that the owner has scheduled so far.
    void setPaused(const void* owner, bool paused);

    /// Runs `function` on the engine thread in the next frame, after its updates, in the order of the calls. Any
    /// thread.
    void performInEngineThread(std::function<void()> function);

    /// Runs one frame. The director calls it.
    void update(float dt);

private:
    struct Entry;

    Scheduler() = default;
    void add(Entry entry);
    std::shared_ptr<Entry> find(const void* owner, const std::string& name) const;
    void runEntries(float dt);

    std::vector<std::shared_ptr<Entry>> ordered_;
    std::unordered_multimap<const void*, std::shared_ptr<Entry>> byOwner_;
    std::mutex performMutex_;
    std::vector<std::function<void()>> toPerform_;
};

} // namespace engine
