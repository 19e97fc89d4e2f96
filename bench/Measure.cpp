/*
 * Holds the clocks, statistics and output that the benchmarks share. Figures go to standard output
 * and their background to standard error, so whoever reads the former gets figures alone.
 */
#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace bench {

double threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double timeOf(double (*clock)(), const std::function<void()>& work) {
    const double start = clock();
    work();
    return clock() - start;
}

double percentile(Samples samples, double percent) {
    require(!samples.empty(), "nothing was measured");
    std::sort(samples.begin(), samples.end());
    // Ranks count from one and nothing is averaged: the median of 4 samples is the second
    // smallest, that of 9 the fifth. The clamp makes 0 percent the smallest sample.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double median(const Samples& samples) {
    return percentile(samples, 50);
}

void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

void report(const char* name, double value) {
    std::printf("%s %.4g\n", name, value);
    std::fflush(stdout);
}

void explain(const char* name, double value) {
    std::fprintf(stderr, "    %s %.4g\n", name, value);
}

} // namespace bench
