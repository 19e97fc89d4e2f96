/*
 * Checks the engine as a whole: the choice of back-end, the order of callbacks, pausing and
 * resuming, metering, and the move of live sounds to another back-end. Sounds are played through
 * the fixture and the rendered output is measured, by level, pitch or the largest step between
 * frames. Where the output alone would not tell, a Listener registered with the engine records the
 * blocks it is handed.
 */
#include "AudioTest.h"

#include "Audio/VLBaseAudioIOCallback.h"
#include "Audio/VLEnvelope.h"
#include "bus/EventBus.h"

using testing::ElementsAre;

namespace {

// Passes the left output channel and the frame count of each block to a function, and ignores the
// inputs and the other outputs.
struct Listener final : VLBaseAudioIOCallback {
    Listener(int priority, std::function<void(const float* left, int frames)> onBlock)
        : VLBaseAudioIOCallback(priority), onBlock(std::move(onBlock)) {}

    void audioDeviceIOCallbackInt(const float**, int, float** outputs, int, int frames) override {
        onBlock(outputs[0], frames);
    }

    std::function<void(const float*, int)> onBlock;
};

using AudioEngine = AudioTest;

constexpr int Fade = VLEnvelope::FadeFrames;

TEST_F(AudioEngine, OnlyTheExactNameChoosesJuceWhichIsWhatWeShip) {
    // Input channels tell the back-ends apart here: the one chosen by any of these three names
    // does not open the requested input, while JUCE does.
    const auto hasInput = [this] {
        audioEngine.setInputChannels(1);
        return audioEngine.activeInputChannels() == 1;
    };
    for (const char* name : {"JUCE", "juce ", ""}) {
        startBackEnd(name);
        EXPECT_FALSE(hasInput()) << name;
        EXPECT_EQ(audioEngine.activeOutputChannels(), 2);
    }
    // Without search paths the configuration is not found, and the engine falls back to JUCE.
    engine::FileUtils::shared()->setSearchPaths({});
    audioEngine.initialize();
    EXPECT_TRUE(hasInput());
    EXPECT_EQ(audioEngine.getAudioBufferSize(), 128);
}

TEST_F(AudioEngine, CallsItsCallbacksByPriorityOnceForEachRegistration) {
    std::vector<int> calls;
    Listener late(128, [&](auto...) { calls.push_back(128); });
    Listener early(0, [&](auto...) { calls.push_back(0); });
    // Never registered, so removing it must change nothing, and its empty function is never
    // called.
    Listener stranger(5, nullptr);
    for (Listener* listener : {&late, &early, &late})
        audioEngine.addAudioIOCallback(listener);
    device.render(128);
    audioEngine.removeAudioIOCallback(&stranger);
    // Takes away one of the two registrations of `late`. The first block calls 0, 128, 128 and the
    // second 0, 128.
    audioEngine.removeAudioIOCallback(&late);
    device.render(128);
    EXPECT_THAT(calls, ElementsAre(0, 128, 128, 0, 128));
}

TEST_F(AudioEngine, AnnouncesAPauseAndAResumeOnceAndWhileTheDeviceRuns) {
    std::vector<std::string> events;
    const auto note = [&](const char* name) {
        // Adds the number of outputs open at the moment of the event: "pause 2" shows that the
        // device was still running when the pause was announced.
        events.push_back(name + std::to_string(audioEngine.activeOutputChannels()));
    };
    bus::TokenHolder tokens(audioEngine.getEventBus());
    tokens.listen<VLAudioEngine::EventAudioPause>([&] { note("pause "); });
    tokens.listen<VLAudioEngine::EventAudioResume>([&] { note("resume "); });

    audioEngine.pause();
    audioEngine.pause();
    // Asked for during the pause, the input opens with the resume.
    audioEngine.setInputChannels(1);
    EXPECT_EQ(audioEngine.activeOutputChannels(), 0);
    audioEngine.resume();
    audioEngine.resume();
    EXPECT_THAT(events, ElementsAre("pause 2", "resume 2"));
    EXPECT_EQ(audioEngine.activeInputChannels(), 1);
}

using AnyAudioEngine = BackEndTest;
ON_BOTH_BACK_ENDS(AnyAudioEngine);

TEST_P(AnyAudioEngine, APauseFadesTheOutputOutAndTheResumeFadesItBackIn) {
    VLSynthesizer synth;
    synth.play(pad(synth, Clip::constant(0.5f, 4800), true));
    const auto player = memoryPlayer(Clip::constant(0.25f, 48000));
    player->play();
    Clip heard = device.render(1024);

    audioEngine.pause();
    const Clip paused = device.render(1024);
    audioEngine.resume();
    heard.append(paused);
    heard.append(device.render(1024));

    // The fade takes up the first frames of the pause; after it the output must be fully silent.
    EXPECT_TRUE(paused.slice(Fade).isSilent());
    EXPECT_NEAR(heard.left.back(), 0.75f, 1e-5);
    // Each sound stops and starts again in a ramp of 256 frames.
    EXPECT_LT(largestStep(heard.slice(Fade)), 0.75f / Fade + 1e-5f);
}

TEST_F(AudioEngine, MetersItsOutputOnlyWhenAsked) {
    VLSynthesizer synth;
    synth.play(pad(synth, Clip::constant(0.5f, 48000)));
    device.render(1024);
    EXPECT_EQ(audioEngine.getOutputLevel(), 0);
    audioEngine.setUseOutputLevelMeter(true);
    device.render(1024);
    EXPECT_NEAR(audioEngine.getOutputLevel(), 0.5, 0.01);
}

TEST_F(AudioEngine, PlayersAndLoadedItemsMoveToANewBackEnd) {
    VLSynthesizer synth;
    VLSynthItem* kept = pad(synth, Clip::tone(500, 1));
    VLSynthItem* unloaded = pad(synth, Clip::tone(4000, 1));
    // Unloaded before the switch, so the new back-end must not bring it back.
    synth.unloadItem(unloaded);
    const auto memory = memoryPlayer(Clip::tone(1000, 1));
    const auto streamed = streamedPlayer(Clip::tone(2000, 1));

    int readyCalls = 0;
    audioEngine.setImplementationReadyCallback([&] { ++readyCalls; });
    startBackEnd("cricket");
    // The switch finishes later, while the app is stepped. The streamed player has a ready state
    // of its own and is waited for as well.
    EXPECT_FALSE(audioEngine.isImplementationReady());
    ASSERT_TRUE(app.stepUntil([&] { return audioEngine.isImplementationReady() && streamed->isReady(); }));
    EXPECT_EQ(readyCalls, 1);
    EXPECT_FALSE(synth.isLoaded(unloaded));

    synth.play(kept);
    memory->play();
    streamed->play();
    const Clip heard = device.render(4096).slice(256);
    // The three tones differ in frequency, so the level at each frequency shows whether that sound
    // survived the move.
    for (const double hertz : {500, 1000, 2000})
        EXPECT_NEAR(heard.levelAt(hertz), 0.5, 0.01) << hertz;

    audioEngine.shutDown();
    // A play after the shutdown must be harmless and leave the output silent.
    synth.play(kept);
    EXPECT_FALSE(memory->isPlaying());
    EXPECT_TRUE(device.render(128).isSilent());
}

struct CricketWithLongBlocks : AudioTest {
    CricketWithLongBlocks() : AudioTest("cricket", 1200) {}
};

TEST_F(CricketWithLongBlocks, HandsABlockOnInChunksOf512Frames) {
    std::vector<int> sizes;
    std::vector<float> seen;
    Listener listener(0, [&](const float* left, int frames) {
        sizes.push_back(frames);
        seen.insert(seen.end(), left, left + frames);
    });
    audioEngine.addAudioIOCallback(&listener);
    VLSynthesizer synth;
    synth.play(pad(synth, ramp(2000)));

    // This back-end learns the size from the first block it renders: 0 before it, 1200 after it.
    EXPECT_EQ(audioEngine.getAudioBufferSize(), 0);
    // `seen` is empty until render() fills it through the listener. EXPECT_EQ takes it by
    // reference and compares after both arguments are evaluated, so it compares the filled vector.
    EXPECT_EQ(device.render(1200).left, seen);
    // 512 + 512 + 176 = 1200: the last chunk takes what is left.
    EXPECT_THAT(sizes, ElementsAre(512, 512, 176));
    EXPECT_EQ(audioEngine.getAudioBufferSize(), 1200);
}

} // namespace
