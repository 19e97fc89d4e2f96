/*
 * Records what the device plays or is fed, reads the files back and compares them with the frames
 * that were rendered. Since a take rises from silence, asRecorded applies the same rise to the
 * expected sound before the comparison. The output recorder is tried in three formats, with its
 * error codes and its clean-up on destruction; the microphone recorder also with its metering and
 * with the silencing of the output. The command-line tools sox and flac serve as independent
 * readers.
 */
#include "AudioTest.h"

#include "Audio/VLEnvelope.h"
#include "Audio/VLMicRecorder.h"
#include "Audio/VLOutputRecorder.h"

namespace {

// Two steps of a 16-bit sample, which leaves room for rounding on the way into the file.
constexpr float SixteenBits = 2.f / 32768;

/// What a file holds of `heard`: it rises from silence over its first frames, whatever sounds as it starts.
Clip asRecorded(Clip heard) {
    // The smaller of the two counts keeps a clip shorter than the fade within its bounds.
    for (int frame = 0; frame < std::min(heard.frames(), VLEnvelope::FadeFrames); ++frame) {
        // Counting from 1 gives the first frame a little sound and the last frame of the fade a
        // gain of exactly 1, so it joins the untouched rest without a step.
        const float gain = static_cast<float>(frame + 1) / VLEnvelope::FadeFrames;
        heard.left[frame] *= gain;
        if (!heard.right.empty())
            heard.right[frame] *= gain;
    }
    return heard;
}

using OutputRecorder = BackEndTest;
ON_BOTH_BACK_ENDS(OutputRecorder);

TEST_P(OutputRecorder, TheFileHoldsWhatWasPlayedRisingFromSilenceAndOtherProgramsAcceptIt) {
    VLSynthesizer synth;
    Clip stereo = Clip::tone(440, 1.5, 44100);
    // Different pitches left and right, so that swapped or merged channels would show.
    stereo.right = Clip::tone(660, 1.5, 44100).left;
    VLSynthItem* tone = pad(synth, stereo);

    struct Case {
        VLAudioFormat::FORMAT format;
        const char* name;
        float tolerance;
    };
    VLOutputRecorder recorder;
    for (const auto& [format, name, tolerance] : {Case{VLAudioFormat::FLAC, "take.flac", SixteenBits},
                                                  {VLAudioFormat::WAV, "take.wav", SixteenBits},
                                                  {VLAudioFormat::OGG, "take.ogg", 0.03f}}) {
        SCOPED_TRACE(name);
        const std::string path = app.path(name);
        // The recorder has to replace what is already there, not append to it or leave a tail of
        // it.
        VLFile::writeString("an earlier take", path);
        synth.play(tone);
        // Begun inside the sound.
        device.render(1280);
        ASSERT_TRUE(recorder.startCapturing(path, format));
        // Two seconds outlast the pad's 1.5, so the silence after it is recorded too.
        const Clip played = asRecorded(device.renderSeconds(2));
        recorder.stopCapturing();
        EXPECT_FALSE(recorder.isRecording());

        const Clip recorded = Clip::read(path);
        EXPECT_EQ(recorded.sampleRate, 48000);
        EXPECT_GT(recorded.peak(), 0.49f);
        EXPECT_THAT(recorded.left, near(played.left, tolerance));
        EXPECT_THAT(recorded.right, near(played.right, tolerance));
        EXPECT_EQ(std::system(("sox '" + path + "' -n").c_str()), 0);
    }
    // With -w flac treats warnings as errors, so this asks more than that the file can be read.
    EXPECT_EQ(std::system(("flac -t -s -w '" + app.path("take.flac") + "'").c_str()), 0);
}

TEST_P(OutputRecorder, SaysSoWhenNothingWillBeRecorded) {
    VLOutputRecorder recorder;
    EXPECT_FALSE(recorder.startCapturing(app.path("no/such/folder.flac"), VLAudioFormat::FLAC));
    EXPECT_EQ(recorder.getError(), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(recorder.startCapturing(app.path("take.mp3"), VLAudioFormat::MP3));
    EXPECT_TRUE(recorder.getError());
    EXPECT_FALSE(recorder.isRecording());
    // An unsupported format is refused before a file is created.
    EXPECT_FALSE(VLFile::exists(app.path("take.mp3")));

    audioEngine.pause();
    EXPECT_FALSE(recorder.startCapturing(app.path("take.flac"), VLAudioFormat::FLAC));
    EXPECT_EQ(recorder.getError(), std::errc::no_such_device);
    audioEngine.resume();
    ASSERT_TRUE(recorder.startCapturing(app.path("take.flac"), VLAudioFormat::FLAC));
    // A successful start clears the error that the failed one left behind.
    EXPECT_FALSE(recorder.getError());
    recorder.stopCapturing();
}

TEST_P(OutputRecorder, DestroyingItCompletesTheFile) {
    {
        VLOutputRecorder recorder;
        ASSERT_TRUE(recorder.startCapturing(app.path("take.flac"), VLAudioFormat::FLAC));
        device.render(1280);
    }
    // These frames come after the recorder is gone and must not reach the file, which holds just
    // the 1280 before.
    device.render(1280);
    EXPECT_EQ(Clip::read(app.path("take.flac")).frames(), 1280);
}

using MicRecorder = AudioTest;

TEST_F(MicRecorder, RecordsAndMetersTheInputWhileTheOutputIsSilenced) {
    VLSynthesizer synth;
    VLSynthItem* loop = pad(synth, Clip::tone(1000, 0.1), true);
    VLMicRecorder recorder(&audioEngine);
    std::vector<float> metered;
    recorder.setRenderInputMicCallback(
        [&](const float** block, int frames) { metered.assign(*block, *block + frames); });
    // A microphone take needs an open input, which setInputChannels provides only below.
    EXPECT_FALSE(recorder.startCapturing(app.path("first.wav"), VLAudioFormat::WAV)) << "no input is open";

    audioEngine.setInputChannels(1);
    const Clip voice = Clip::tone(300, 1);
    device.feedInput(voice);
    synth.play(loop);
    ASSERT_TRUE(recorder.startCapturing(app.path("first.wav"), VLAudioFormat::WAV));
    // The loop is playing, but a running microphone take mutes the output; line by line below, the
    // loop returns once the take is stopped.
    EXPECT_TRUE(device.render(12800).isSilent());
    app.step();
    // The meter is called from the app's step and shows the latest block, the last 128 of the
    // 12800 frames.
    EXPECT_EQ(metered, voice.slice(12800 - 128, 128).left);

    // Starting a second take without stopping the first has to complete the first file, which is
    // checked below against the first 12800 frames alone.
    ASSERT_TRUE(recorder.startRecording(app.path("second.ogg"), VLAudioFormat::OGG));
    device.render(12800);
    recorder.stopCapturing();
    EXPECT_FALSE(device.render(128).isSilent());

    const Clip first = Clip::read(app.path("first.wav"));
    EXPECT_THAT(first.left, near(asRecorded(voice.slice(0, 12800)).left, SixteenBits));
    EXPECT_TRUE(first.right.empty());
    EXPECT_NEAR(Clip::read(app.path("second.ogg")).pitch(), 300, 1);
}

} // namespace
