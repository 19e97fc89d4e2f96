#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Samples = std::vector<double>;

/// How much of each measurement is taken.
struct Effort {
    /// Just enough to show that everything runs. The figures mean nothing then.
    bool quick = false;

    int pick(int full, int little) const { return quick ? little : full; }
};

/// Seconds on the steady clock, which all processes share.
inline double wallTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
/// Seconds for which the calling thread has run.
double threadTime();
/// The seconds that `work` takes on `clock`.
double timeOf(double (*clock)(), const std::function<void()>& work);

/// The sample at `percent`, by nearest rank. Throws when there is none.
double percentile(Samples samples, double percent);
double median(const Samples& samples);

/// Throws unless `holds`: a measurement that missed its subject gives no figure.
void require(bool holds, const std::string& complaint);

/// Prints a figure on standard output.
void report(const char* name, double value);
/// Prints what a figure was made of on standard error.
void explain(const char* name, double value);

} // namespace bench
