#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// One registration with a `VLEvent`. It may outlive the event; dropping it leaves the registration in place.
class VLEventHandle {
public:
    VLEventHandle() = default;
    explicit VLEventHandle(std::weak_ptr<bool> removed) : removed_(std::move(removed)) {}

    void remove() const {
        if (const auto removed = removed_.lock())
            *removed = true;
    }
    bool isRegistered() const {
        const auto removed = removed_.lock();
        return removed && !*removed;
    }

private:
    std::weak_ptr<bool> removed_;
};

/// An object's own list of callbacks. While it runs, a callback may add or remove registrations, or destroy the list's
/// owner: one that is added waits for the next `invoke`, and one that is removed is not called. One thread only.
template <typename... Args>
class VLEvent {
public:
    using Callback = std::function<void(Args...)>;

    VLEvent() = default;
    VLEvent(const VLEvent&) = delete;
    VLEvent(VLEvent&&) noexcept = default;
    VLEvent& operator=(const VLEvent&) = delete;
    VLEvent& operator=(VLEvent&&) noexcept = default;

    /// Passing the same `callback` object to `remove` takes the registration out again.
    VLEventHandle add(const Callback& callback) { return append({callback, &callback}); }
    VLEventHandle add(Callback&& callback) { return append({std::move(callback)}); }
    VLEventHandle addInvokeOnce(Callback callback) { return append({std::move(callback), nullptr, true}); }

    void remove(const Callback& callback) {
        const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
            return entry->origin == &callback && !entry->removed;
        });
        if (found != entries_.end())
            (*found)->removed = true;
    }

    void clear() {
        for (const auto& entry : std::exchange(entries_, {}))
            entry->removed = true;
    }

    void invoke(Args... args) const {
        const auto running = entries_;
        for (const auto& entry : running) {
            if (entry->removed)
                continue;
            entry->removed = entry->once;
            entry->callback(args...);
        }
    }

private:
    struct Entry {
        Callback callback;
        const Callback* origin = nullptr;
        bool once = false;
        bool removed = false;
    };

    VLEventHandle append(Entry entry) {
        std::erase_if(entries_, [](const auto& old) { return old->removed; });
        const auto& added = entries_.emplace_back(std::make_shared<Entry>(std::move(entry)));
        return VLEventHandle(std::shared_ptr<bool>(added, &added->removed));
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};
