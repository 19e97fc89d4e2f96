#pragma once

#include <unistd.h>

#include <fstream>
#include <vector>

namespace bench {

/// Where a child process writes its numbers, as raw doubles. It stays open across `exec`.
constexpr int AnswerDescriptor = 100;

inline bool answer(const std::vector<double>& numbers) {
    const auto size = static_cast<ssize_t>(numbers.size() * sizeof(double));
    return write(AnswerDescriptor, numbers.data(), size) == size;
}

/// Of this process, in units of 2^20 bytes.
inline double residentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace bench
