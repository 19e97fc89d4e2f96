/*
 * Runs an audio engine on a stepped device for one test and gives the audio suites their shared
 * helpers. The constructor writes a configuration that names the back-end and then initializes the
 * engine from it, so a test body starts with the engine initialized. Clips go to numbered files in
 * the app's folder, and are loaded from there as synthesizer items, memory players or streamed
 * players. A helper that waits steps the app until a callback or a ready flag comes, and records a
 * test failure if it does not.
 */
#pragma once

#include "Audio/VLAudioEngine.h"
#include "Audio/VLMemoryPlayer.h"
#include "Audio/VLStreamedPlayer.h"
#include "Audio/VLSynthesizer.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLFile.h"
#include "engine/FileUtils.h"
#include "support/Audio.h"
#include "support/Engine.h"

#include <gmock/gmock.h>

#include <deque>

using test::Clip;

/// A running audio engine on the stepped device.
class AudioTest : public testing::Test {
protected:
    explicit AudioTest(const std::string& backEnd = "juce", int blockSize = 128) : device(blockSize) {
        VLCocosThread::initialize();
        engine::FileUtils::shared()->setSearchPaths({app.path()});
        startBackEnd(backEnd);
    }

    void startBackEnd(const std::string& name) {
        engine::FileUtils::shared()->createDirectory(app.path("config"));
        // The file must be in place before initialize() runs below. With "juce" it holds
        // {"config": {"engine": {"android": "juce"}}}.
        VLFile::writeString(R"({"config": {"engine": {"android": ")" + name + "\"}}}", app.path("config/audio.json"));
        audioEngine.initialize();
    }

    /// Writes `clip` to a new file.
    std::string file(const Clip& clip, const std::string& extension = ".wav") {
        return clip.write(app.path("sound" + std::to_string(++fileCount_) + extension));
    }

    /// Gives `start` a callback, and steps frames until that has its result.
    bool resultOf(const std::function<void(std::function<void(bool)>)>& start) {
        // Shared with the callback, so that a call after stepUntil has given up still writes to
        // living memory. A callback that never comes counts as false.
        const auto result = std::make_shared<std::optional<bool>>();
        start([result](bool success) { *result = success; });
        EXPECT_TRUE(app.stepUntil([&] { return result->has_value(); }));
        return result->value_or(false);
    }

    /// An item on a note of its own.
    VLSynthItem* item(const std::string& path, bool loop = false, int group = VLSynthItem::NoGroup) {
        // The size is read before the item is added, so the notes run 0, 1, 2. A deque that grows
        // at its end keeps its elements where they are, so pointers given out earlier stay valid.
        return &items_.emplace_back(path, static_cast<int>(items_.size()), 1, group, loop);
    }

    bool load(VLSynthesizer& synth, VLSynthItem* item) {
        return resultOf([&](auto done) { synth.loadItem(item, done); });
    }

    VLSynthItem* pad(VLSynthesizer& synth, const Clip& clip, bool loop = false, int group = VLSynthItem::NoGroup) {
        VLSynthItem* made = item(file(clip), loop, group);
        EXPECT_TRUE(load(synth, made));
        return made;
    }

    std::shared_ptr<VLMemoryPlayer> memoryPlayer(const Clip& clip) {
        std::shared_ptr<VLMemoryPlayer> player;
        EXPECT_TRUE(resultOf([&](auto done) { player = VLMemoryPlayer::createShared(file(clip), done); }));
        return player;
    }

    std::shared_ptr<VLStreamedPlayer> streamedPlayer(const Clip& clip) {
        auto player = VLStreamedPlayer::createShared(file(clip));
        EXPECT_TRUE(app.stepUntil([&] { return player->isReady(); }));
        return player;
    }

    static VLWaveformRange* range(int start, int end) {
        VLWaveformRange* made = VLWaveformRange::create();
        made->setup(start, end);
        return made;
    }

    /// Rises from 0 to 1, so that a sample tells where it was read.
    static Clip ramp(int frames, double sampleRate = 48000) {
        Clip clip = Clip::constant(0, frames, sampleRate);
        // The last frame stays just below 1: ramp(1000) ends at 0.999.
        for (int frame = 0; frame < frames; ++frame)
            clip.left[frame] = static_cast<float>(frame) / static_cast<float>(frames);
        return clip;
    }

    /// The most that the left channel moves from one frame to the next.
    static float largestStep(const Clip& clip) {
        float largest = 0;
        for (int frame = 1; frame < clip.frames(); ++frame)
            largest = std::max(largest, std::abs(clip.left[frame] - clip.left[frame - 1]));
        return largest;
    }

    // Pointwise also fails when the lengths differ, so a match proves the frame count too.
    static auto near(const std::vector<float>& samples, float tolerance) {
        return testing::Pointwise(testing::FloatNear(tolerance), samples);
    }

    // Members are destroyed from the last to the first: the items go before the engine, and the
    // engine before the device and the app.
    test::Engine app;
    test::Audio device;
    VLAudioEngine audioEngine;

private:
    int fileCount_ = 0;
    std::deque<VLSynthItem> items_;
};

/// The contract that both back-ends keep.
class BackEndTest : public AudioTest, public testing::WithParamInterface<const char*> {
protected:
    BackEndTest() : AudioTest(GetParam()) {}
};

#define ON_BOTH_BACK_ENDS(suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(BackEnds, suite, testing::Values("juce", "cricket"),                                      \
                             [](const auto& row) { return row.param; })
