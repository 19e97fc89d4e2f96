#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace velmolib {

/// Runs calls at once while a condition holds, and keeps them for `flush` while it does not. Any thread; a call may
/// use the validator that runs it.
class Validator {
public:
    explicit Validator(std::function<bool()> condition);
    virtual ~Validator() = default;

    /// 0 when the function has run; otherwise the id under which it waits.
    unsigned push(std::function<void()> function);
    void erase(unsigned id);
    /// Runs the waiting calls in order, whatever the condition says.
    void flush();

private:
    struct Invocation {
        unsigned id;
        std::function<void()> function;
    };

    std::function<bool()> condition_;
    std::recursive_mutex mutex_;
    std::vector<Invocation> queue_;
    unsigned nextId_ = 1;
};

} // namespace velmolib
