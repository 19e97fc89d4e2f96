#include "Audio/Cricket/VLCricketEngine.h"
#include "Audio/Juce/VLJuceEngine.h"
#include "Audio/VLAudioEngine.h"
#include "Benchmarks.h"
#include "Child.h"
#include "audio/Device.h"
#include "engine/Application.h"
#include "support/App.h"
#include "support/SoundServer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// What the server is given to answer, or to play out a fade, before the next step: long enough for either.
constexpr auto Settle = 600ms;

std::unique_ptr<VLAudioEngineImplementation> backEnd(bool second) {
    if (second)
        return std::make_unique<VLCricketEngine>();
    return std::make_unique<VLJuceEngine>();
}

/// The longest the engine thread is held by a start of either back-end's output, a pause and a resume, in that order,
/// in seconds. A start is the back-end's own: the players that the app makes again for it afterwards are not counted.
Samples measureHolds(bool answering, int rounds) {
    test::SoundServer server;
    test::App app({.launch = false});
    audio::setDeviceOptions({.kind = audio::DeviceKind::Real});
    app.launch();
    app.goToPads();
    std::optional<test::SilentServer> wedged;
    if (!answering) {
        server.kill();
        wedged.emplace(server.socket());
    }
    engine::Application& application = *engine::Application::shared();
    VLAudioEngine& audioEngine = *VLAudioEngine::current();
    Samples longest(3, 0);
    const auto hold = [&](std::size_t index, const std::function<void()>& work) {
        longest[index] = std::max(longest[index], timeOf(wallTime, work));
        app.step();
        std::this_thread::sleep_for(Settle);
        app.step();
    };
    for (int round = 0; round < rounds; ++round) {
        for (const bool second : {false, true}) {
            std::unique_ptr<VLAudioEngineImplementation> started = backEnd(second);
            VLAudioEngineImplementation& output = *started;
            audioEngine.changeImplementation(std::move(started), false);
            hold(0, [&] { output.initialize(); });
            audioEngine.changeImplementation(backEnd(second), true);
            std::this_thread::sleep_for(Settle);
            hold(1, [&] { application.enterBackground(); });
            hold(2, [&] { application.enterForeground(); });
        }
    }
    return longest;
}

void reportHolds(const char* prefix, const Samples& holds) {
    const char* const moments[] = {"start", "pause", "resume"};
    for (std::size_t index = 0; index < holds.size(); ++index)
        report((std::string(prefix) + moments[index] + "_ms").c_str(), holds[index] * 1000);
}

} // namespace

void engineThreadHolds(Effort effort) {
    const int rounds = effort.pick(5, 1);
    reportHolds("engine_hold_", Child([&] { return measureHolds(true, rounds); }).result());
    reportHolds("engine_hold_unanswered_", Child([&] { return measureHolds(false, rounds); }).result());
}

} // namespace bench
