/*
 * Runs the benchmarks named on the command line, or the whole table if none is named, one after
 * another. All arguments are checked before the first benchmark starts, so a mistyped name ends
 * the program at once with the usage text. A benchmark that throws does not stop those after it,
 * but the exit status then tells of the failure.
 */
#include "Benchmarks.h"
#include "engine/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

struct Benchmark {
    const char* name;
    void (*run)(bench::Effort);
};

// The names are what the command line accepts, and the order is that of a full run.
constexpr Benchmark Benchmarks[] = {
    {"touch", bench::touchToSound},
    {"server", bench::serverTouchToSound},
    {"hold", bench::engineThreadHolds},
    {"allocations", bench::audioThreadAllocations},
    {"mix", bench::mixing},
    {"kit", bench::kitOpening},
    {"start", bench::startUp},
    {"lesson", bench::lessonFrames},
    {"idle", bench::idlePlayScreen},
    {"catalogue", bench::largeCatalogue},
    {"growth", bench::memoryGrowth},
};

int usage() {
    std::fputs("Usage: scripts/bench [--quick] [NAME...]\nNames:", stderr);
    for (const Benchmark& benchmark : Benchmarks)
        std::fprintf(stderr, " %s", benchmark.name);
    std::fputs("\n", stderr);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    engine::Window::shareCoresWithSound();
    bench::Effort effort;
    std::vector<Benchmark> chosen;
    // Benchmarks run in the order given, and a name given twice runs twice.
    for (const std::string_view argument : std::vector(argv + 1, argv + argc)) {
        if (argument == "--quick")
            effort.quick = true;
        else if (const auto* named = std::ranges::find(Benchmarks, argument, &Benchmark::name);
                 named != std::end(Benchmarks))
            chosen.push_back(*named);
        else
            return usage();
    }
    // `--quick` alone also ends up here and runs them all.
    if (chosen.empty())
        chosen.assign(std::begin(Benchmarks), std::end(Benchmarks));

    // Set before any benchmark starts SDL, and in place of a driver that the environment already
    // names.
    if (effort.quick || !(std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")))
        setenv("SDL_VIDEODRIVER", "offscreen", true);

    int status = EXIT_SUCCESS;
    for (const Benchmark& benchmark : chosen) {
        try {
            benchmark.run(effort);
        } catch (const std::exception& exception) {
            std::fprintf(stderr, "bench: '%s' failed: %s\n", benchmark.name, exception.what());
            status = EXIT_FAILURE;
        }
    }
    return status;
}
