#include "support/SoundServer.h"
#include "Audio/VLAudioEngine.h"
#include "Audio/VLBaseAudioIOCallback.h"
#include "Misc/VLDateTimeFormatter.h"
#include "Misc/VLFile.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLSaveRecordScene.h"
#include "SoundNotice.h"
#include "UI/VLLoadComponent.h"
#include "audio/Device.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "support/App.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <tuple>

namespace {

using test::Clip;
using test::Ui;

constexpr int Loop = 0;
constexpr int Kick = 9;

using test::SoundServer;

constexpr float Audible = 0.05f;
/// Seconds of the sink's own time: the sound is long there by then, however busy the machine.
constexpr int Patience = 48000 * 10;

/// The app as it starts on a desktop, on the real device.
void launchOnTheRealDevice(test::App& app) {
    audio::setDeviceOptions({.kind = audio::DeviceKind::Real});
    app.launch();
    app.goToPads();
}

/// Chooses the back-end `name` in the app's configuration.
void chooseBackEnd(test::App& app, const std::string& name) {
    engine::FileUtils& files = *engine::FileUtils::shared();
    std::filesystem::copy(files.getAssetFolder(), app.path("assets"), std::filesystem::copy_options::recursive);
    files.setAssetFolder(app.path("assets"));
    VLFile::writeString(R"({"config": {"engine": {"android": ")" + name + R"("}}})",
                        app.path("assets/config/audio.json"));
}

/// The last sound before the silence that going to the background leaves at the server, as a level of full scale.
float lastBeforeThePause(test::App& app, SoundServer& server) {
    Ui::tap(*KRVPadsScene::shared()->getPad(Loop));
    app.advance(0.5f);
    SoundServer::Ear ear(server);
    EXPECT_GT(ear.loudest(4800, Audible), Audible);
    engine::Application::shared()->enterBackground();
    const std::vector<float> heard = ear.listen(24000);
    const auto last = std::find_if(heard.rbegin(), heard.rend(), [](float sample) { return std::abs(sample) > 1e-4f; });
    EXPECT_NE(last, heard.rend()) << "nothing was heard";
    EXPECT_GT(last - heard.rbegin(), 4800) << "the sound did not stop";
    return last == heard.rend() ? 1 : std::abs(*last);
}

/// The fade of a pause is 256 frames long: a sound at full scale ends a step of 1/256 above silence.
constexpr float FadeEnd = 1.f / 256;

using Kind = SoundServer::Kind;

std::string serverName(Kind kind) {
    return kind == Kind::PipeWire ? "PipeWire" : "PulseAudio";
}

/// A back-end, on a server of one kind or the other.
using BackEndOnServer = std::tuple<const char*, Kind>;

const auto everyBackEndOnEveryServer =
    testing::Combine(testing::Values("juce", "cricket"), testing::Values(Kind::PulseAudio, Kind::PipeWire));

std::string nameOf(const testing::TestParamInfo<BackEndOnServer>& row) {
    return std::string(std::get<0>(row.param)) + "On" + serverName(std::get<1>(row.param));
}

class SoundServerPause : public testing::TestWithParam<BackEndOnServer> {};

TEST_P(SoundServerPause, FadesToTheEndAtTheServer) {
    SoundServer server(std::get<1>(GetParam()));
    test::App app({.launch = false});
    chooseBackEnd(app, std::get<0>(GetParam()));
    launchOnTheRealDevice(app);
    EXPECT_LT(lastBeforeThePause(app, server), FadeEnd);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SoundServerPause, everyBackEndOnEveryServer, nameOf);

float playKick(test::App& app, SoundServer& server);

class SoundServerResume : public testing::TestWithParam<BackEndOnServer> {};

TEST_P(SoundServerResume, DoesNotWaitForAServerThatNeverAnswersAndPlaysOnceOneDoes) {
    SoundServer server(std::get<1>(GetParam()));
    test::App app({.launch = false});
    chooseBackEnd(app, std::get<0>(GetParam()));
    launchOnTheRealDevice(app);
    engine::Application::shared()->enterBackground();
    // The device closes once the fade has been played.
    for (int asked = 0; asked < 1000 && server.hasPlayer(); ++asked)
        app.advance(0.02f);
    ASSERT_FALSE(server.hasPlayer());

    server.kill();
    {
        const test::SilentServer wedged(server.socket());
        engine::Application::shared()->enterForeground();
        // Back before the server has been given up on: nothing has been decided about the sound.
        EXPECT_EQ(audio::silenceNotice(), "");
        app.advance(0.5f);
    }
    server.start();
    for (int asked = 0; asked < 1000 && !server.hasPlayer(); ++asked)
        app.advance(0.02f);
    ASSERT_TRUE(server.hasPlayer());
    EXPECT_GT(playKick(app, server), Audible);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SoundServerResume, everyBackEndOnEveryServer, nameOf);

float playKick(test::App& app, SoundServer& server) {
    SoundServer::Ear ear(server);
    Ui::tap(*KRVPadsScene::shared()->getPad(Kick));
    app.advance(0.1f);
    return ear.loudest(Patience, Audible);
}

/// Counts what the device renders, whether a server takes it or not: the time a take should keep.
class RenderedFrames final : public VLBaseAudioIOCallback {
public:
    RenderedFrames() : VLBaseAudioIOCallback(1000) { VLAudioEngine::current()->addAudioIOCallback(this); }
    ~RenderedFrames() { VLAudioEngine::current()->removeAudioIOCallback(this); }

    std::int64_t count() const { return frames_.load(); }

private:
    void audioDeviceIOCallbackInt(const float**, int, float**, int, int frames) override { frames_ += frames; }

    std::atomic<std::int64_t> frames_{0};
};

/// When something done on the test's thread took effect, in frames that the device had rendered: somewhere from the
/// first to the last, however long a loaded machine kept the thread waiting while the device rendered on.
struct Span {
    std::int64_t first;
    std::int64_t last;

    /// How long after `earlier` this may have been.
    Span operator-(const Span& earlier) const { return {first - earlier.last, last - earlier.first}; }
};

/// A sound begins in the block after the one that was rendering when it was asked for, and up to a block into it.
constexpr int Block = 128;
constexpr int Slack = 2 * Block;

testing::AssertionResult isWithin(std::int64_t frames, Span span) {
    if (frames >= span.first - Slack && frames <= span.last + Slack)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << frames << " is not from " << span.first << " to " << span.last
                                       << ", give or take " << Slack;
}

/// Steps the app's frames as the device renders, so that the app's clock and the device's go together.
class Pace {
public:
    static constexpr int FrameFrames = 800;
    static_assert(FrameFrames == static_cast<int>(48000 * test::Engine::FrameTime + 0.5f));

    explicit Pace(test::App& app) : app_(app), origin_(rendered_.count()) {}

    /// Frames of the app since the pace began, in sample frames.
    std::int64_t now() const { return steps_ * FrameFrames; }
    /// Does `action` on the test's thread, and says when it took effect at the device.
    template <typename Action>
    Span during(Action action) {
        const std::int64_t first = rendered();
        action();
        return {first, rendered()};
    }

    /// Steps the frames that fell due while the test was busy elsewhere.
    void catchUp() {
        for (; rendered_.count() - origin_ >= now() + FrameFrames; ++steps_)
            app_.step();
    }

    /// False when the device stops rendering: a take's clock would stop with it.
    bool keep(double seconds) {
        catchUp();
        for (const auto end = steps_ + std::lround(seconds / test::Engine::FrameTime); steps_ < end; ++steps_) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (rendered_.count() - origin_ < now() + FrameFrames) {
                if (std::chrono::steady_clock::now() > giveUp)
                    return false;
                std::this_thread::yield();
            }
            app_.step();
        }
        catchUp();
        return true;
    }

private:
    std::int64_t rendered() const { return rendered_.count() - origin_; }

    test::App& app_;
    RenderedFrames rendered_;
    std::int64_t origin_;
    std::int64_t steps_ = 0;
};

/// The first frame over `threshold` in `clip` from `from` on, or -1.
int onsetFrom(const Clip& clip, int from, float threshold) {
    const int found = clip.slice(from).onset(threshold);
    return found < 0 ? -1 : from + found;
}

class SoundServers : public testing::TestWithParam<Kind> {};

TEST_P(SoundServers, APadReachesItAndSoundsAgainOnceTheServerIsBack) {
    SoundServer server(GetParam());
    test::App app({.launch = false});
    launchOnTheRealDevice(app);
    EXPECT_GT(playKick(app, server), Audible);

    server.kill();
    Ui::tap(*KRVPadsScene::shared()->getPad(Kick));
    app.advance(0.5f);
    server.start();
    // The app finds the server again by itself.
    for (int asked = 0; asked < 1000 && !server.hasPlayer(); ++asked)
        app.advance(0.02f);
    ASSERT_TRUE(server.hasPlayer());
    EXPECT_GT(playKick(app, server), Audible);
}

INSTANTIATE_TEST_SUITE_P(PulseAudioAndPipeWire, SoundServers, testing::Values(Kind::PulseAudio, Kind::PipeWire),
                         [](const auto& row) { return serverName(row.param); });

TEST(SoundServer, WithNoneAndNoOtherDeviceTheWindowSaysWhy) {
    setenv("PULSE_SERVER", "unix:/nonexistent/sound-server", 1);
    setenv("PIPEWIRE_RUNTIME_DIR", "/nonexistent", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    setenv("JACK_DEFAULT_SERVER", "no-such-server", 1);
    test::App app({.launch = false});
    const SoundNotice soundNotice;
    launchOnTheRealDevice(app);
    const auto notice = testing::AllOf(testing::StartsWith("No sound, because no sound server answered"),
                                       testing::EndsWith("then start Korvo again."));
    ASSERT_TRUE(app.stepUntil([&] { return testing::Value(Ui::showingTexts(), testing::Contains(notice)); }));
    app.advance(1);
    EXPECT_THAT(Ui::showingTexts(), testing::Contains(notice).Times(1));
}

TEST(SoundServer, ATakeKeepsItsClockThroughAnOutageAndHoldsOnlyWhatWasPlayed) {
    SoundServer server;
    test::App app({.launch = false});
    launchOnTheRealDevice(app);
    Pace pace(app);
    auto& pads = *KRVPadsScene::shared();

    ASSERT_TRUE(pace.keep(0.5));
    const std::int64_t shownFrom = pace.now();
    const Span started = pace.during([] { Ui::tap("navigationBar.btnRecorder"); });
    ASSERT_TRUE(pace.keep(0.5));
    ASSERT_TRUE(pads.isRecording());
    std::array<Span, 3> played{};
    const auto tapKick = [&pads] { Ui::tap(*pads.getPad(Kick)); };

    played[0] = pace.during(tapKick);
    ASSERT_TRUE(pace.keep(1.5));

    server.kill();
    // The connection renders by itself while the server is gone, or the pace stops here.
    ASSERT_TRUE(pace.keep(0.5));
    played[1] = pace.during(tapKick);
    ASSERT_TRUE(pace.keep(1.5));

    server.start();
    for (int asked = 0; asked < 100 && !server.hasPlayer(); ++asked)
        ASSERT_TRUE(pace.keep(0.05));
    ASSERT_TRUE(server.hasPlayer());
    ASSERT_TRUE(pace.keep(0.5));
    played[2] = pace.during(tapKick);
    ASSERT_TRUE(pace.keep(1.5));

    // The recorder's own clock, as it shows it, has gone on with the device's through the outage.
    const float shown = static_cast<float>(pace.now() - shownFrom) / 48000;
    EXPECT_THAT(Ui::text("navigationBar.btnRecorder.titleRec"),
                testing::AnyOf(VLDateTimeFormatter::fromMillis(shown - test::Engine::FrameTime / 2),
                               VLDateTimeFormatter::fromMillis(shown + test::Engine::FrameTime / 2)));
    const Span stopped = pace.during([] { Ui::tap("navigationBar.btnRecorder"); });
    ASSERT_TRUE(app.stepUntil(
        [] { return dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running()) && !VLLoadComponent::isUp(); }));
    Ui::tap("btnSave");
    ASSERT_TRUE(app.stepUntil([&] { return pads.isRunning(); }));

    std::string saved;
    for (const auto& entry : std::filesystem::directory_iterator(app.path("Recordings")))
        if (entry.path().extension() == ".flac")
            saved = entry.path();
    const Clip take = Clip::read(saved);
    ASSERT_GT(take.frames(), 0) << saved;

    // A stopped clock or a lost outage would be off by half a second.
    EXPECT_TRUE(isWithin(take.frames(), stopped - started));

    // Each kick where it was played, and each one whole: the same sound, with silence between them.
    std::array<int, 3> onsets{};
    for (std::size_t index = 0; index < 3; ++index) {
        const int from = static_cast<int>((played[index] - started).first) - Slack;
        onsets[index] = onsetFrom(take, std::max(from, 0), Audible);
        EXPECT_TRUE(isWithin(onsets[index], played[index] - started)) << index;
        ASSERT_GE(onsets[index], 0) << index;
    }
    EXPECT_TRUE(take.slice(0, onsets[0] - 64).isSilent());
    const Clip kick = take.slice(onsets[0] - 64, onsets[1] - onsets[0]);
    // As long as the channel that rings the longer.
    const int sounding = std::max(kick.ending(), kick.rightChannel().ending());
    ASSERT_LT(sounding, onsets[1] - onsets[0] - 24000) << "the kick rings into the next";
    for (std::size_t index = 0; index < 3; ++index) {
        const int next = index + 1 < onsets.size() ? onsets[index + 1] - 64 : take.frames();
        const Clip heard = take.slice(onsets[index] - 64, next - (onsets[index] - 64));
        ASSERT_GE(heard.frames(), sounding) << index;
        float difference = 0;
        for (std::size_t frame = 0; frame < static_cast<std::size_t>(sounding); ++frame)
            difference = std::max({difference, std::abs(heard.left[frame] - kick.left[frame]),
                                   std::abs(heard.right[frame] - kick.right[frame])});
        EXPECT_LT(difference, 1e-3f) << index;
        EXPECT_TRUE(heard.slice(sounding).isSilent()) << index;
    }
}

} // namespace
