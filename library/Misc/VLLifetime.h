#pragma once

#include <memory>
#include <utility>

/// Silences an object's pending callbacks when the object dies. Guarded callbacks may be copied and dropped on any
/// thread, but must be called on the thread that destroys the owner.
class VLLifetime {
public:
    VLLifetime() = default;
    VLLifetime(const VLLifetime&) = delete;
    VLLifetime& operator=(const VLLifetime&) = delete;

    /// A callback that runs `function` unless the owner has died or called `cancelAll` since.
    template <typename Function>
    auto guard(Function function) const {
        return [alive = watch(), function = std::move(function)](auto&&... args) mutable
               -> decltype(void(std::declval<Function&>()(std::forward<decltype(args)>(args)...))) {
            if (!alive.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

    /// Expires with the guards, for code that must ask whether a call it made has destroyed the owner.
    std::weak_ptr<const void> watch() const { return token_; }

    /// Silences every callback guarded so far.
    void cancelAll() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};
