/*
 * Times the way from a posted mouse press to the first non-zero sample in a block given to the
 * device. The app runs its loop on the calling thread while `drum` touches pads from a second one,
 * and `Ear` hands it each onset through a promise that the block callback fulfils. One touch is in
 * flight at a time, since a sound can be matched to its touch only if silence came before it.
 */
#include "Benchmarks.h"
#include "BlockTap.h"
#include "Child.h"
#include "Kits.h"
#include "LiveApp.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "audio/Device.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "ui/Screen.h"

#include <SDL_events.h>

#include <future>
#include <random>

namespace bench {
namespace {

using namespace std::chrono_literals;

// At 48 kHz this is 5 ms, well under the shortest pause between touches, so silence returns in
// time.
constexpr int ClickFrames = 240;
/// Time for the opening's sounds and animations to end.
constexpr double SettleSeconds = 1;

/// Notes when the first sample that is not silent reaches the device.
class Ear {
public:
    /// Waits for silence first, so that the sound before is not taken for the next.
    std::future<double> listen() {
        // This starts out false, so the first call also waits until a silent block has been heard.
        while (!silent_)
            std::this_thread::sleep_for(1ms);
        // Take the future before arming: once armed, the callback may swap the promise for a new
        // one.
        auto onset = onset_.get_future();
        listening_ = true;
        return onset;
    }

private:
    void hear(std::span<const float> block) {
        const auto first = std::ranges::find_if(block, [](float sample) { return sample != 0; });
        silent_ = first == block.end();
        if (!silent_ && listening_.exchange(false)) {
            // An offset of 48 at a rate of 48000 puts the onset 1 ms after the block's arrival.
            const double intoBlock = static_cast<double>(first - block.begin()) / audio::deviceOptions().sampleRate;
            // The fresh promise is in place before the waiter wakes, as it may call `listen` again
            // at once.
            std::exchange(onset_, {}).set_value(wallTime() + intoBlock);
        }
    }

    std::atomic<bool> listening_ = false;
    std::atomic<bool> silent_ = false;
    std::promise<double> onset_;
    // Declared last, so that the members `hear` uses exist before the tap and outlive it.
    BlockTap tap_{[this](auto block) { hear(block); }};
};

std::vector<engine::Vec2> padsInWindow() {
    std::vector<engine::Vec2> points;
    for (int index = 0; index < VLPage::PadCount; ++index) {
        const engine::Vec2 center = test::Ui::centerOf(*KRVPadsScene::shared()->getPad(index));
        points.push_back(engine::View::shared()->getDesignToFrameTransform().apply(ui::Screen::toDesign(center)));
    }
    return points;
}

Samples drum(Ear& ear, const std::vector<engine::Vec2>& pads, int touches) {
    std::mt19937 random;
    // Uneven pauses keep the touches from falling into step with the blocks.
    std::uniform_real_distribution pause(0.025, 0.055);
    Samples delays;
    while (std::ssize(delays) < touches) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pause(random)));
        const engine::Vec2 pad = pads[random() % pads.size()];
        auto onset = ear.listen();
        const double touched = wallTime();
        LiveApp::postMouseButton(pad, true);
        require(onset.wait_for(20s) == std::future_status::ready, "a touch made no sound");
        LiveApp::postMouseButton(pad, false);
        delays.push_back(onset.get() - touched);
    }
    return delays;
}

Samples measureDelays(int touches) {
    LiveApp app;
    std::optional<Ear> ear;
    // Declared after `ear`, so destroyed first: the future of `std::async` waits for its thread,
    // which still uses the ear.
    std::future<Samples> delays;
    app.run(
        [&] {
            openKit(app, installKit(app, test::Clip::constant(0.5f, ClickFrames), ".wav"));
            ear.emplace();
        },
        [&](double seconds) {
            // The pad positions are worked out here, on the app's thread, before the second thread
            // starts.
            if (!delays.valid() && seconds > SettleSeconds)
                delays = std::async(std::launch::async, drum, std::ref(*ear), padsInWindow(), touches);
            engine::Director::shared()->requestRedraw();
            return !delays.valid() || delays.wait_for(0s) != std::future_status::ready;
        });
    return delays.get();
}

} // namespace

void touchToSound(Effort effort) {
    const Samples delays = Child([&] { return measureDelays(effort.pick(500, 5)); }).result();
    const audio::DeviceOptions device;
    // For example, a median of 8 ms with blocks of 128 frames at 48 kHz is 3 blocks.
    report("touch_to_sound_blocks", median(delays) * device.sampleRate / device.blockSize);
    report("touch_to_sound_p99_ms", percentile(delays, 99) * 1000);
    report("touch_to_sound_jitter_ms", (percentile(delays, 95) - percentile(delays, 5)) * 1000);
}

} // namespace bench
