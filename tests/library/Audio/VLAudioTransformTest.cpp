/*
 * Checks what is written to disk when a sound is cropped, faded, changed in pitch or volume, or
 * converted to another format. Most tests write a clip, apply a transform to it and read the
 * result back to compare samples, length and rate. The others call the writer directly, from
 * several threads, at different qualities, or with a player as the source. Failures are checked
 * for their return value and for leaving the earlier output as it was.
 */
#include "AudioTest.h"

#include "Audio/VLAudioTransform.h"
#include "Audio/VLAudioWriter.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <thread>

namespace {

using AudioTransform = AudioTest;

TEST_F(AudioTransform, CopiesAFileThatWouldNotChangeAndEncodesAnyOther) {
    const std::string input = file(Clip::tone(440, 0.5, 44100, 2), ".ogg");
    const std::string bytes = VLFile::readString(input);
    // The second output is the input itself, which must come through a copy onto itself with its
    // bytes intact.
    for (const std::string& output : {app.path("copy.ogg"), input}) {
        EXPECT_TRUE(VLAudioTransform::create(input, output)->apply(nullptr, VLAudioFormat::OGG));
        EXPECT_EQ(VLFile::readString(output), bytes);
    }

    EXPECT_TRUE(VLAudioTransform::create(input, app.path("out.flac"))->apply(nullptr, VLAudioFormat::FLAC));
    EXPECT_THAT(VLFile::readString(app.path("out.flac")), testing::StartsWith("fLaC"));
    // Compares the right channel, so a conversion that dropped or swapped a differing channel
    // could show.
    EXPECT_THAT(Clip::read(app.path("out.flac")).right, near(Clip::read(input).right, 1e-4f));
}

TEST_F(AudioTransform, CropsAFileOntoItself) {
    const Clip clip = ramp(10000, 44100);
    const std::string path = file(clip, ".flac");
    EXPECT_TRUE(VLAudioTransform::create(path, path)->apply(range(1000, 4000), VLAudioFormat::FLAC));
    // The range's end is exclusive: 1000 to 4000 keeps 3000 frames. Source and target are one
    // path, so the input has to stay readable until the result is finished.
    EXPECT_THAT(Clip::read(path).left, near(clip.slice(1000, 3000).left, 1e-5f));
    EXPECT_EQ(Clip::read(path).sampleRate, 44100);
}

TEST_F(AudioTransform, BakesInPitchAndVolumeAndKeepsTheLength) {
    // Floats, which FLAC cannot hold.
    VLAudioTransform* transform = VLAudioTransform::create(file(Clip::tone(440, 1)), app.path("out.flac"));
    // Doubles the frequency, 440 to 880 Hz, while the cut still gives 10000 frames. The volume
    // halves the tone's peak of 0.5 to 0.25.
    transform->setPitch(2);
    transform->setVolume(0.5f);
    ASSERT_TRUE(transform->apply(range(0, 10000), VLAudioFormat::FLAC));
    const Clip result = Clip::read(app.path("out.flac"));
    EXPECT_EQ(result.frames(), 10000);
    EXPECT_NEAR(result.pitch(), 880, 1);
    EXPECT_NEAR(result.slice(1024).peak(), 0.25, 0.002);
}

TEST_F(AudioTransform, FadesRiseFromSilenceOverTheFirstFramesAndFallToItOverTheLast) {
    constexpr int Fade = 256;
    const std::string input = file(Clip::constant(0.5f, 3000), ".flac");
    struct Case {
        VLWaveformRange* cut;
        int fadeIn;
        int fadeOut;
    };
    // Even a file that would be copied as it is; a rise longer than a block of the writer's.
    for (const auto& [cut, fadeIn, fadeOut] : {Case{nullptr, 0, Fade},
                                               {range(0, 2000), 0, Fade},
                                               {nullptr, Fade, 0},
                                               {range(500, 2500), Fade, Fade},
                                               {range(100, 2100), 1500, 0}}) {
        SCOPED_TRACE(testing::Message() << fadeIn << " " << fadeOut);
        VLAudioTransform* transform = VLAudioTransform::create(input, app.path("out.flac"));
        transform->setFadeIn(fadeIn);
        transform->setFadeOut(fadeOut);
        ASSERT_TRUE(transform->apply(cut, VLAudioFormat::FLAC));
        const Clip result = Clip::read(app.path("out.flac"));
        // Each cut in the table is 2000 frames long, and no cut keeps all 3000.
        const int end = cut ? 2000 : 3000;
        ASSERT_EQ(result.frames(), end);
        // Between the two fades the level must stay untouched.
        EXPECT_THAT(result.slice(fadeIn, end - fadeIn - fadeOut).left, testing::Each(testing::FloatNear(0.5f, 1e-4f)));
        for (const int fromTheStart : {0, fadeIn / 2, fadeIn - 1}) {
            // Without a fade the list above holds 0, 0 and -1, and the guard keeps the negative
            // index from being read.
            if (fadeIn > 0) {
                // The rise reaches full level on its last frame: with 256 frames, frame 0 is at
                // 1/256 of 0.5 and frame 255 at 0.5 itself.
                EXPECT_NEAR(result.left[fromTheStart], 0.5f * (fromTheStart + 1) / fadeIn, 1e-4f) << fromTheStart;
            }
        }
        for (const int fromTheEnd : {fadeOut, fadeOut / 2, 1}) {
            if (fadeOut > 0) {
                // Counted from the end, so 1 is the last frame and exactly silent. The first frame
                // of a fall over 256 is already at 255/256.
                EXPECT_NEAR(result.left[end - fromTheEnd], 0.5f * (fromTheEnd - 1) / fadeOut, 1e-4f) << fromTheEnd;
            }
        }
    }
}

TEST_F(AudioTransform, AFailureIsReportedAndLeavesTheOutputAlone) {
    const std::string input = file(ramp(1000));
    const std::string output = app.path("kept/take.flac");
    ramp(500).write(output);
    const std::string before = VLFile::readString(output);

    // Four causes in turn: a missing input, a format that cannot be written, a range without
    // frames, and a folder that does not exist.
    EXPECT_FALSE(VLAudioTransform::create(app.path("missing.wav"), output)->apply(nullptr, VLAudioFormat::FLAC));
    EXPECT_FALSE(VLAudioTransform::create(input, output)->apply(nullptr, VLAudioFormat::MP3));
    EXPECT_FALSE(VLAudioTransform::create(input, output)->apply(range(300, 300), VLAudioFormat::FLAC));
    EXPECT_FALSE(VLAudioTransform::create(input, app.path("no/folder.flac"))->apply(nullptr, VLAudioFormat::FLAC));
    EXPECT_EQ(VLFile::readString(output), before);
    // The folder holds nothing but the old output, so no half-written file was left beside it.
    EXPECT_THAT(engine::FileUtils::shared()->listFiles(app.path("kept")), testing::ElementsAre(output));
}

// As the pads of a kit are saved. The sanitizer for threads sees what the files alone would not.
TEST_F(AudioTransform, EncodesOnSeveralThreadsAtOnce) {
    const Clip clip = Clip::tone(440, 0.2, 44100);
    juce::AudioBuffer<float> samples(1, clip.frames());
    std::copy(clip.left.begin(), clip.left.end(), samples.getWritePointer(0));

    constexpr int Threads = 4;
    // Each thread writes an element of its own, which needs no lock. A std::vector<bool> would not
    // do, as its elements can share a byte.
    std::array<bool, Threads> written{};
    std::vector<std::thread> threads;
    for (int index = 0; index < Threads; ++index) {
        threads.emplace_back([&, index] {
            written[index] =
                VLAudioWriter::write(samples, app.path(std::to_string(index) + ".ogg"), VLAudioFormat::OGG);
        });
    }
    // The results may be read only after every thread is joined.
    for (std::thread& thread : threads)
        thread.join();
    for (int index = 0; index < Threads; ++index) {
        EXPECT_TRUE(written[index]);
        EXPECT_EQ(Clip::read(app.path(std::to_string(index) + ".ogg")).frames(), clip.frames());
    }
}

// A buffer written at once takes Ogg Vorbis's first quality option, where a recording or a render takes its best.
TEST_F(AudioTransform, ABufferIsWrittenAtTheFirstQualityOption) {
    juce::AudioBuffer<float> noise(1, 44100);
    // The fixed seed gives the same noise in each run. Noise compresses badly, so the file sizes
    // follow the quality setting closely.
    juce::Random random(7);
    for (int frame = 0; frame < noise.getNumSamples(); ++frame)
        noise.setSample(0, frame, random.nextFloat() - 0.5f);
    ASSERT_TRUE(VLAudioWriter::write(noise, app.path("first.ogg"), VLAudioFormat::OGG));
    ASSERT_TRUE(VLAudioWriter::writeFile(app.path("best.ogg"), VLAudioFormat::OGG, 44100, 1, 16,
                                         [&](juce::AudioFormatWriter& writer) {
                                             return writer.writeFromAudioSampleBuffer(noise, 0, noise.getNumSamples());
                                         }));
    // The best quality has to take more than three times the bytes of the first option.
    EXPECT_LT(VLFile::readString(app.path("first.ogg")).size() * 3, VLFile::readString(app.path("best.ogg")).size());
}

using AudioWriter = BackEndTest;
ON_BOTH_BACK_ENDS(AudioWriter);

TEST_P(AudioWriter, WritesARangeOfAPlayerAtItsOwnRate) {
    Clip clip = ramp(100, 22050);
    clip.right = Clip::constant(-0.5f, 100).left;
    const auto player = memoryPlayer(clip);
    // The range runs past the player's 100 frames, so what is written is the 10 frames from 90 to
    // 99.
    ASSERT_TRUE(VLAudioWriter::write(*player, *range(90, 150), app.path("out.wav"), VLAudioFormat::WAV));

    const Clip written = Clip::read(app.path("out.wav"));
    // The player's own rate is kept, with no conversion to another.
    EXPECT_EQ(written.sampleRate, 22050);
    EXPECT_THAT(written.left, near(clip.slice(90).left, 1e-4f));
    EXPECT_THAT(written.right, near(clip.slice(90).right, 1e-4f));
}

} // namespace
