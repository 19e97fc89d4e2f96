/*
 * Starts a program in a child process, where a preloaded probe answers with the moment of the
 * first frame and the memory held then. `startUp` compares the app with an empty host in this way
 * and reports the median of the paired ratios.
 */
#include "Launch.h"

#include "Benchmarks.h"
#include "Child.h"
#include "support/App.h"

#include <unistd.h>

namespace bench {
namespace {

FirstFrame launch(std::vector<const char*> command) {
    command.push_back(nullptr);
    const double start = wallTime();
    const Samples answer = Child([&]() -> Samples {
                               setenv("LD_PRELOAD", KORVO_FIRST_FRAME_PROBE, true);
                               execv(command.front(), const_cast<char**>(command.data()));
                               // Reached only if `execv` failed, since success replaces the
                               // process.
                               throw std::runtime_error(std::string("cannot run ") + command.front());
                           }).result();
    require(answer.size() == 2, "the program showed no frame");
    // The probe's moment and `start` have to come from the same clock for this difference to be a
    // duration.
    return {answer[0] - start, answer[1]};
}

} // namespace

FirstFrame launchKorvo(const std::string& dataFolder) {
    return launch({KORVO_PROGRAM, "--size", "540x960", "--data-dir", dataFolder.c_str()});
}

FirstFrame launchEmptyHost() {
    return launch({KORVO_EMPTY_HOST});
}

void startUp(Effort effort) {
    const test::TempFolder folder;
    // An untimed run first, so that the timed launches find a data folder already in use.
    Child([&] {
        test::App({.folder = folder.path()}).goToPads();
        return Samples();
    }).result();

    Samples times;
    Samples ratios;
    for (int run = 0; run < effort.pick(9, 1); ++run) {
        times.push_back(launchKorvo(folder.path()).secondsSinceLaunch);
        ratios.push_back(times.back() / launchEmptyHost().secondsSinceLaunch);
    }
    explain("start_ms", median(times) * 1000);
    report("start_vs_empty_host", median(ratios));
}

} // namespace bench
