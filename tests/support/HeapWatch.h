#pragma once

namespace test {

/// Counts the allocations and frees that its thread makes, through `new` or `malloc`, from now on.
class HeapWatch {
public:
    HeapWatch();

    int calls() const;

private:
    unsigned callsBefore_;
};

} // namespace test
