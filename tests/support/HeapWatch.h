#pragma once

#include <cstddef>

namespace test {

/// Counts the allocations and frees that its thread makes, through `new` or `malloc`, from now on.
class HeapWatch {
public:
    HeapWatch();

    int calls() const;
    /// The most bytes that one allocation of its thread has asked for since it was made.
    std::size_t largestBlock() const;

private:
    unsigned callsBefore_;
};

} // namespace test
