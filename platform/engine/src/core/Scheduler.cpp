#include "engine/Scheduler.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

struct Scheduler::Entry {
    const void* owner;
    std::string name;
    Update update;
    int priority = 0;
    /// The seconds left of a timer; nothing for an update.
    std::optional<float> delay;
    bool paused = false;
    bool removed = false;
};

Scheduler* Scheduler::shared() {
    static auto* const instance = new Scheduler;
    return instance;
}

void Scheduler::scheduleUpdate(const void* owner, Update update, int priority) {
    add({owner, {}, std::move(update), priority});
}

void Scheduler::schedule(const void* owner, const std::string& name, Update update) {
    add({owner, name, std::move(update)});
}

void Scheduler::scheduleOnce(const void* owner, const std::string& name, float delay, std::function<void()> callback) {
    add({owner, name, [callback = std::move(callback)](float) { callback(); }, 0, delay});
}

void Scheduler::add(Entry entry) {
    unschedule(entry.owner, entry.name);
    const auto added = std::make_shared<Entry>(std::move(entry));
    const auto place = std::upper_bound(ordered_.begin(), ordered_.end(), added,
                                        [](const auto& a, const auto& b) { return a->priority < b->priority; });
    ordered_.insert(place, added);
    byOwner_.emplace(added->owner, added);
}

std::shared_ptr<Scheduler::Entry> Scheduler::find(const void* owner, const std::string& name) const {
    const auto [first, last] = byOwner_.equal_range(owner);
    const auto found = std::find_if(first, last, [&](const auto& pair) { return pair.second->name == name; });
    return found == last ? nullptr : found->second;
}

void Scheduler::unschedule(const void* owner, const std::string& name) {
    // Held to the end: what the callback has captured may use the scheduler as it dies.
    const auto entry = find(owner, name);
    if (!entry)
        return;
    entry->removed = true;
    const auto [first, last] = byOwner_.equal_range(owner);
    byOwner_.erase(std::find_if(first, last, [&](const auto& pair) { return pair.second == entry; }));
    std::erase(ordered_, entry);
}

void Scheduler::unscheduleAll(const void* owner) {
    for (auto found = byOwner_.find(owner); found != byOwner_.end(); found = byOwner_.find(owner))
        unschedule(owner, std::string(found->second->name));
}

bool Scheduler::isScheduled(const void* owner, const std::string& name) const {
    return find(owner, name) != nullptr;
}

void Scheduler::setPaused(const void* owner, bool paused) {
    for (auto [entry, last] = byOwner_.equal_range(owner); entry != last; ++entry)
        entry->second->paused = paused;
}

void Scheduler::performInEngineThread(std::function<void()> function) {
    const std::scoped_lock lock(performMutex_);
    toPerform_.push_back(std::move(function));
}

void Scheduler::update(float dt) {
    runEntries(dt);

    std::unique_lock lock(performMutex_);
    const auto due = std::exchange(toPerform_, {});
    lock.unlock();
    for (const auto& function : due)
        function();
}

void Scheduler::runEntries(float dt) {
    // Frame times that add up to a delay may fall short of it by a rounding error.
    constexpr float Tolerance = 1e-4f;
    const auto entries = ordered_;
    for (const auto& entry : entries) {
        if (entry->removed || entry->paused)
            continue;
        if (entry->delay) {
            *entry->delay -= dt;
            if (*entry->delay > Tolerance)
                continue;
            unschedule(entry->owner, entry->name);
        }
        entry->update(dt);
    }
}

} // namespace engine
