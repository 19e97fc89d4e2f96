#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

/// The samples, of all their channels together, that a set of sounds may hold in memory at once, such as the pads
/// of one kit. A sound takes its share before it is decoded, and gives it back when the share's last holder lets go.
/// Any thread.
class VLSampleBudget : public std::enable_shared_from_this<VLSampleBudget> {
public:
    using Share = std::shared_ptr<const void>;

    static std::shared_ptr<VLSampleBudget> create(std::int64_t samples) {
        return std::shared_ptr<VLSampleBudget>(new VLSampleBudget(samples));
    }

    /// Null when fewer than `samples` are left.
    Share take(std::int64_t samples) {
        std::int64_t left = left_.load();
        do {
            if (samples < 0 || samples > left)
                return nullptr;
        } while (!left_.compare_exchange_weak(left, left - samples));
        return std::make_shared<const Taken>(shared_from_this(), samples);
    }

    std::int64_t getLeft() const { return left_.load(); }

private:
    struct Taken {
        Taken(std::shared_ptr<VLSampleBudget> budget, std::int64_t samples)
            : budget(std::move(budget)), samples(samples) {}
        ~Taken() { budget->left_ += samples; }
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;

        std::shared_ptr<VLSampleBudget> budget;
        std::int64_t samples;
    };

    explicit VLSampleBudget(std::int64_t samples) : left_(samples) {}

    std::atomic<std::int64_t> left_;
};
