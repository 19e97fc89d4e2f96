#include "Misc/Validator.h"

#include <utility>

namespace velmolib {

Validator::Validator(std::function<bool()> condition) : condition_(std::move(condition)) {}

unsigned Validator::push(std::function<void()> function) {
    const std::scoped_lock lock(mutex_);
    if (condition_()) {
        function();
        return 0;
    }
    queue_.push_back({nextId_, std::move(function)});
    return nextId_++;
}

void Validator::erase(unsigned id) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(queue_, [id](const Invocation& waiting) { return waiting.id == id; });
}

void Validator::flush() {
    const std::scoped_lock lock(mutex_);
    // One at a time, since a call may erase a later one; what the calls push waits for the next flush.
    const unsigned firstLateId = nextId_;
    while (!queue_.empty() && queue_.front().id < firstLateId) {
        const auto function = std::move(queue_.front().function);
        queue_.erase(queue_.begin());
        function();
    }
}

} // namespace velmolib
