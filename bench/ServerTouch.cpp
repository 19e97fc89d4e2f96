#include "Audio/Juce/VLJuceHelper.h"
#include "Benchmarks.h"
#include "Child.h"
#include "Components/VLPadComponent.h"
#include "LiveApp.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "audio/Device.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "support/Shell.h"
#include "support/SoundServer.h"
#include "support/TempFolder.h"
#include "support/Ui.h"
#include "ui/Screen.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <future>
#include <optional>
#include <random>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int Rate = 48000;
constexpr int Block = 128;
/// What counts as sound on the monitor: about -35 dBFS.
constexpr float Loud = 0.018f;
constexpr auto SilenceBefore = 300ms;
/// How soon a pad's sound must pass `Loud` to be timed.
constexpr double SwellSeconds = 0.002;

/// Times the first sample of each sound as the sound server's sink played it, from the sink's monitor.
class MonitorEar {
public:
    explicit MonitorEar(const std::string& monitor) {
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, Rate, 2};
        const pa_buffer_attr attributes{.maxlength = static_cast<std::uint32_t>(-1),
                                        .tlength = static_cast<std::uint32_t>(-1),
                                        .prebuf = static_cast<std::uint32_t>(-1),
                                        .minreq = static_cast<std::uint32_t>(-1),
                                        .fragsize = Chunk * 2 * sizeof(float)};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "Bench", PA_STREAM_RECORD, monitor.c_str(), "Monitor", &format, nullptr,
                                &attributes, &error);
        require(stream_ != nullptr, std::string("the sound server's monitor did not open: ") + pa_strerror(error));
        reader_ = std::thread([this] { read(); });
    }

    ~MonitorEar() {
        stopping_ = true;
        reader_.join();
        pa_simple_free(stream_);
    }

    /// Waits for silence, then for the sound that `start` makes. Seconds on `wallTime`.
    double onsetOf(const std::function<void()>& start) {
        while (wallTime() - lastLoud_ < std::chrono::duration<double>(SilenceBefore).count())
            std::this_thread::sleep_for(1ms);
        onset_ = 0;
        armed_ = true;
        start();
        for (const double asked = wallTime(); onset_ == 0; std::this_thread::sleep_for(200us))
            require(wallTime() - asked < 5,
                    "a touch made no sound on the sound server (loudest " + std::to_string(loudest_) + ")");
        return onset_;
    }

private:
    static constexpr int Chunk = 64;

    void read() {
        std::array<float, Chunk * 2> chunk{};
        while (!stopping_) {
            int error = 0;
            if (pa_simple_read(stream_, chunk.data(), sizeof chunk, &error) < 0)
                return;
            // The sink played the last frame of the chunk that long ago.
            const double end = wallTime() - static_cast<double>(pa_simple_get_latency(stream_, &error)) / 1e6;
            for (int frame = 0; frame < Chunk; ++frame) {
                const float level = std::max(std::abs(chunk[frame * 2]), std::abs(chunk[frame * 2 + 1]));
                const double when = end - static_cast<double>(Chunk - 1 - frame) / Rate;
                loudest_ = std::max<float>(loudest_, level);
                if (level > Loud / 3)
                    lastLoud_ = when;
                if (level > Loud && armed_.exchange(false))
                    onset_ = when;
            }
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread reader_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> armed_ = false;
    std::atomic<double> onset_ = 0;
    std::atomic<double> lastLoud_ = 0;
    std::atomic<float> loudest_ = 0;
};

/// Through the X server when there is one, as a person's touch comes; else straight into SDL's queue.
class Finger {
public:
    Finger() : display_(XOpenDisplay(nullptr)) {
        int unused = 0;
        if (display_ && !XTestQueryExtension(display_, &unused, &unused, &unused, &unused)) {
            XCloseDisplay(display_);
            display_ = nullptr;
        }
    }
    ~Finger() {
        if (display_)
            XCloseDisplay(display_);
    }

    /// Windows stand at the top left of a screen that has no window manager.
    void moveTo(engine::Vec2 point) {
        point_ = point;
        if (display_) {
            XTestFakeMotionEvent(display_, -1, static_cast<int>(point.x), static_cast<int>(point.y), 0);
            XSync(display_, False);
        }
    }

    void press(bool down) {
        if (display_) {
            XTestFakeButtonEvent(display_, 1, down, 0);
            XFlush(display_);
            return;
        }
        LiveApp::postMouseButton(point_, down);
    }

private:
    Display* display_;
    engine::Vec2 point_;
};

/// Touches the points in random order, a sound at a time, and gives the seconds from each touch to its sound.
Samples drum(const std::string& monitor, const std::vector<engine::Vec2>& points, int touches) {
    MonitorEar ear(monitor);
    Finger finger;
    std::mt19937 random;
    std::uniform_real_distribution pause(0.02, 0.05);
    Samples delays;
    while (std::ssize(delays) < touches) {
        const engine::Vec2 point = points[random() % points.size()];
        double touched = 0;
        finger.moveTo(point);
        const double onset = ear.onsetOf([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(pause(random)));
            touched = wallTime();
            finger.press(true);
        });
        finger.press(false);
        delays.push_back(onset - touched);
    }
    return delays;
}

/// A sound that swells in would time its swell and not the touch, so only pads whose sound is loud at once are pressed.
bool startsLoud(const std::string& path) {
    const auto reader = VLJuceHelper::createReaderForWholeFile(path);
    if (!reader)
        return false;
    const int frames = static_cast<int>(
        std::min<juce::int64>(reader->lengthInSamples, std::llround(reader->sampleRate * SwellSeconds)));
    juce::AudioBuffer<float> start(static_cast<int>(reader->numChannels), frames);
    return reader->read(&start, 0, frames, 0, true, true) && start.getMagnitude(0, frames) > Loud;
}

Samples measureKorvo(const std::string& monitor, int touches) {
    LiveApp app;
    audio::setDeviceOptions({.kind = audio::DeviceKind::Real, .blockSize = Block});
    std::future<Samples> delays;
    app.run([] {},
            [&](double seconds) {
                if (!delays.valid() && seconds > 1) {
                    std::vector<engine::Vec2> pads;
                    for (int index = 0; index < VLPage::PadCount; ++index) {
                        const VLPadComponent& pad = *KRVPadsScene::shared()->getPad(index);
                        if (pad.getIsLoop() || !pad.getPad() || !startsLoud(pad.getPad()->getFilePath()))
                            continue;
                        const engine::Vec2 center = test::Ui::centerOf(pad);
                        pads.push_back(
                            engine::View::shared()->getDesignToFrameTransform().apply(ui::Screen::toDesign(center)));
                    }
                    require(!pads.empty(), "the kit has no pad that plays once and starts loud");
                    delays = std::async(std::launch::async, drum, monitor, pads, touches);
                }
                return !delays.valid() || delays.wait_for(0s) != std::future_status::ready;
            });
    return delays.get();
}

/// The least a program can do: a window whose touch starts a click in the next 128-frame block that SDL's own client of
/// the sound server asks it for. That is the common way for a program to play through the server.
class MinimalClient {
public:
    MinimalClient() {
        require(SDL_AudioInit("pulseaudio") == 0, std::string("SDL found no sound server: ") + SDL_GetError());
        SDL_AudioSpec wanted{};
        wanted.freq = Rate;
        wanted.format = AUDIO_F32;
        wanted.channels = 2;
        wanted.samples = Block;
        wanted.callback = onBlock;
        wanted.userdata = this;
        SDL_AudioSpec got{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
        require(device_ != 0, std::string("SDL opened no sound: ") + SDL_GetError());
        SDL_PauseAudioDevice(device_, 0);
    }

    ~MinimalClient() {
        SDL_CloseAudioDevice(device_);
        SDL_AudioQuit();
    }

    void click() { pending_ = true; }

private:
    static void onBlock(void* self, Uint8* stream, int bytes) {
        auto& client = *static_cast<MinimalClient*>(self);
        if (client.pending_.exchange(false))
            client.clickLeft_ = Rate / 10;
        auto* samples = reinterpret_cast<float*>(stream);
        for (std::size_t frame = 0; frame < static_cast<std::size_t>(bytes) / (2 * sizeof(float)); ++frame) {
            const float level = client.clickLeft_ > 0 ? 0.5f : 0.f;
            client.clickLeft_ -= client.clickLeft_ > 0 ? 1 : 0;
            samples[frame * 2] = samples[frame * 2 + 1] = level;
        }
    }

    SDL_AudioDeviceID device_ = 0;
    std::atomic<bool> pending_ = false;
    int clickLeft_ = 0;
};

Samples measureMinimal(const std::string& monitor, int touches) {
    require(SDL_Init(SDL_INIT_VIDEO) == 0, SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("Minimal", 0, 0, 540, 960, SDL_WINDOW_SHOWN);
    require(window != nullptr, SDL_GetError());
    MinimalClient client;
    auto delays = std::async(std::launch::async, drum, monitor, std::vector<engine::Vec2>{{270, 480}}, touches);
    SDL_Event event;
    while (delays.wait_for(0s) != std::future_status::ready) {
        if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_MOUSEBUTTONDOWN)
            client.click();
    }
    SDL_DestroyWindow(window);
    return delays.get();
}

/// The server that `PULSE_SERVER` names, or else one of the bench's own of that kind with a sink that nobody hears.
class SoundServer {
public:
    explicit SoundServer(test::SoundServer::Kind kind) {
        if (std::getenv("PULSE_SERVER")) {
            monitor_ = "@DEFAULT_MONITOR@";
            return;
        }
        own_.emplace(kind);
        require(test::shell("pactl info").status == 0, "no sound server started");
        monitor_ = "out.monitor";
    }

    ~SoundServer() {
        if (!own_)
            return;
        own_.reset();
        unsetenv("PULSE_SERVER");
        unsetenv("PIPEWIRE_RUNTIME_DIR");
    }

    /// Whether this is the server that `PULSE_SERVER` named.
    bool isGiven() const { return !own_; }
    const std::string& monitor() const { return monitor_; }

private:
    std::optional<test::SoundServer> own_;
    std::string monitor_;
};

} // namespace

void serverTouchToSound(Effort effort) {
    const int touches = effort.pick(100, 3);
    Samples korvo;
    Samples minimal;
    bool given = false;
    {
        const SoundServer server(test::SoundServer::Kind::PulseAudio);
        given = server.isGiven();
        korvo = Child([&] { return measureKorvo(server.monitor(), touches); }).result();
        minimal = Child([&] { return measureMinimal(server.monitor(), touches); }).result();
    }
    explain("server_touch_median_ms", median(korvo) * 1000);
    explain("server_touch_p99_ms", percentile(korvo, 99) * 1000);
    explain("native_touch_median_ms", median(minimal) * 1000);
    explain("native_touch_p99_ms", percentile(minimal, 99) * 1000);
    report("server_touch_vs_native_median", median(korvo) / median(minimal));
    report("server_touch_vs_native_p99", percentile(korvo, 99) / percentile(minimal, 99));
    if (given)
        return;
    // Today's desktops run PipeWire, which the app speaks to in its own protocol: as quick as PulseAudio, or nearly.
    const SoundServer server(test::SoundServer::Kind::PipeWire);
    const Samples pipeWire = Child([&] { return measureKorvo(server.monitor(), touches); }).result();
    explain("pipewire_touch_median_ms", median(pipeWire) * 1000);
    explain("pipewire_touch_p99_ms", percentile(pipeWire, 99) * 1000);
    report("pipewire_touch_vs_pulseaudio_median", median(pipeWire) / median(korvo));
}

} // namespace bench
