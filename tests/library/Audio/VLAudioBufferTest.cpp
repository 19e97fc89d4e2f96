/*
 * Checks how sound files become samples: decoding by format, exact MP3 lengths, refusal of damaged
 * files, asset paths and channel layouts. Files are made by the fixture's writers, by an external
 * encoder, or by patching the bytes of a valid file, and are then loaded through loaded(), which
 * waits for the result. Later tests read a loaded buffer through a buffer source and count the
 * frames of each read, which shows where passes, fades and ends fall.
 */
#include "AudioTest.h"

#include "Audio/Cricket/VLCricketAudioStream.h"
#include "Audio/Cricket/VLCricketBufferSource.h"
#include "Audio/Juce/VLMemoryAudioSource.h"
#include "support/Shell.h"

using testing::ElementsAre;
using Layout = VLAudioBuffer::ChannelLayout;

namespace {

struct AudioBuffer : AudioTest {
    // Returns the buffer even when loading failed, so that a test can look at either outcome. The
    // callback's answer and the buffer's own state have to agree.
    std::shared_ptr<VLAudioBuffer> loaded(const std::string& path, Layout layout = Layout::Planar) {
        auto buffer = VLAudioBuffer::create(path, layout);
        const bool success = resultOf([&](auto done) { buffer->loadAsync(done); });
        EXPECT_EQ(success, buffer->isLoaded());
        EXPECT_FALSE(buffer->isLoading());
        return buffer;
    }

    std::string fileOfBytes(const std::string& bytes, const std::string& extension) {
        // One path for each extension: a second call with the same extension replaces the first
        // file, so it has to be loaded before that.
        const std::string path = app.path("bytes" + extension);
        VLFile::writeString(bytes, path);
        return path;
    }

    /// A second of 1000 Hz. JUCE writes no MP3, so that one repeats an encoded frame of the tone.
    std::string toneFile(const std::string& extension) {
        if (extension != ".mp3")
            return file(Clip::tone(1000, 1), extension);
        juce::MemoryBlock frame;
        frame.loadFromHexString(
            "fffb14c40003c2e0ab120b805c005c156241700b80f84402b060625e11e9e418658fff7ffd4ffffffadffd06"
            "f84402b060625e11e9e418658fff7ffd4ffffffadffd06");
        // Fills the frame up to 96 bytes with zeros, so that 42 copies make 4032 bytes.
        frame.setSize(96, true);
        std::string bytes;
        for (int count = 0; count < 42; ++count)
            bytes.append(frame.begin(), frame.end());
        return fileOfBytes(bytes, extension);
    }

    /// `clip` through an MP3 encoder, with `options` such as "-b 96" or "-V 2".
    std::string mp3(const Clip& clip, const std::string& options) {
        const std::string source = file(clip, ".aiff");
        // Cuts off the five characters of ".aiff". The encoder takes its rate in kHz, so 22050 is
        // passed as 22.05; naming it keeps the encoder from choosing another rate for a low bit
        // rate.
        const std::string path = source.substr(0, source.size() - 5) + ".mp3";
        const test::ShellResult encoded =
            test::shell("lame --quiet --resample " + std::to_string(clip.sampleRate / 1000) + " " + options + " '" +
                        source + "' '" + path + "'");
        EXPECT_EQ(encoded.status, 0) << encoded.output;
        return path;
    }

    /// Four channels at 96 kHz, whose samples are 0.1, 0.2, 0.3 and 0.4.
    std::string quadFile() {
        std::string bytes = VLFile::readString(file(Clip::constant(0, 4000, 96000)));
        // Skips the chunk's name and size, four bytes each. From there, offset 2 holds the channel
        // count and offset 12 the bytes in a frame, now 4 * 4 = 16. The 4000 mono samples thereby
        // become 1000 frames of four channels.
        const std::size_t format = bytes.find("fmt ") + 8;
        bytes[format + 2] = 4;
        bytes[format + 12] = 4 * sizeof(float);
        const float frame[] = {0.1f, 0.2f, 0.3f, 0.4f};
        for (std::size_t offset = bytes.find("data") + 8; offset < bytes.size(); offset += sizeof frame)
            std::memcpy(&bytes[offset], frame, sizeof frame);
        return fileOfBytes(bytes, ".wav");
    }
};

TEST_F(AudioBuffer, DecodesEachOfTheFiveFormats) {
    for (const char* extension : {".wav", ".aiff", ".flac", ".ogg", ".mp3"}) {
        SCOPED_TRACE(extension);
        const auto buffer = loaded(toneFile(extension));
        ASSERT_TRUE(buffer->isLoaded());
        EXPECT_NEAR(buffer->getLenghtInSeconds(), 1, 0.03);
        // Frames 4000 to 39999, away from both ends, where a lossy encoder may distort the tone.
        const Clip decoded = Clip{buffer->getSampleRate(), buffer->getSampleBuffer().blocks[0]}.slice(4000, 36000);
        EXPECT_NEAR(decoded.pitch(), 1000, 0.1);
        EXPECT_NEAR(decoded.peak(), 0.5, 0.05);
    }
}

TEST_F(AudioBuffer, AnMp3HasExactlyTheFramesThatWereEncodedAndNoPadding) {
    for (const double rate : {22050, 44100, 48000}) {
        for (const int channels : {1, 2}) {
            for (const char* options : {"-b 96", "-V 2"}) {
                SCOPED_TRACE(std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels, " + options);
                // No whole number of encoded frames, and a tone that shows where each sample was read.
                const Clip clip = Clip::tone(441, 12345 / rate, rate, channels);
                const auto buffer = loaded(mp3(clip, options));
                ASSERT_TRUE(buffer->isLoaded());
                EXPECT_EQ(buffer->getSampleCount(), clip.frames());
                EXPECT_EQ(buffer->getChannelCount(), channels);
                EXPECT_EQ(buffer->getSampleRate(), rate);
                EXPECT_DOUBLE_EQ(buffer->getLenghtInSeconds(), clip.seconds());

                // What is left once the encoder's change of level is taken out; a shift of one sample would leave
                // 0.02 at 48 kHz.
                const std::vector<float>& decoded = buffer->getSampleBuffer().blocks[channels - 1];
                // product / energy is the gain that fits the clip to the decoded samples with the
                // least square error. Were the decoded tone exactly 0.98 of the clip, the gain
                // would be 0.98 and the residue zero. The ends are left out: frames 1000 to 10999
                // are compared.
                double product = 0;
                double energy = 0;
                for (int frame = 1000; frame < 11000; ++frame) {
                    product += decoded[frame] * clip.left[frame];
                    energy += clip.left[frame] * clip.left[frame];
                }
                Clip residue = clip.slice(1000, 10000);
                for (int frame = 0; frame < residue.frames(); ++frame)
                    residue.left[frame] =
                        decoded[frame + 1000] - static_cast<float>(product / energy) * residue.left[frame];
                EXPECT_LT(residue.rms(), 0.005);
            }
        }
    }
}

TEST_F(AudioBuffer, AnMp3LoopsWithoutAGapOnAPadAndInAStream) {
    const auto expectNoGap = [](const Clip& heard) {
        // The windows overlap by half, so a silence of 383 frames or more covers at least one of
        // them completely, wherever it begins. A shorter slip at the seam can still show in the
        // pitch.
        for (int start = 0; start + 256 <= heard.frames(); start += 128)
            ASSERT_GT(heard.slice(start, 256).peak(), 0.45f) << "silent near frame " << start;
        EXPECT_NEAR(heard.pitch(), 441, 0.5);
    };
    VLSynthesizer synth;
    for (const double rate : {22050, 44100}) {
        SCOPED_TRACE(rate);
        // 110 whole periods, so that the seam is smooth.
        const std::string path = mp3(Clip::tone(441, 11000 / rate, rate), "-b 96");
        // Three passes in seconds, so that the seam is crossed twice. At 22050 Hz the same 11000
        // frames hold 220 periods, again a whole number.
        const double passes = 3 * 11000 / rate;

        VLSynthItem* loop = item(path, true);
        ASSERT_TRUE(load(synth, loop));
        synth.play(loop);
        expectNoGap(device.renderSeconds(passes).slice(256));
        synth.stop(loop);
        // Lets the stopped pad die away before the stream is listened to.
        device.render(4096);

        const auto stream = VLStreamedPlayer::createShared(path);
        ASSERT_TRUE(app.stepUntil([&] { return stream->isReady(); }));
        stream->setLooping(true);
        stream->play();
        expectNoGap(device.renderSeconds(passes).slice(256));
        stream->stop();
        device.render(4096);
    }
}

TEST_F(AudioBuffer, RefusesFilesThatAreTruncatedEmptyOrAbsurd) {
    std::vector<std::pair<std::string, std::string>> broken;
    for (const char* extension : {".wav", ".aiff", ".flac", ".ogg"}) {
        const std::string bytes = VLFile::readString(file(Clip::tone(1000, 4), extension));
        // The header still promises the full length, but a quarter of the bytes is gone. The next
        // two entries are a file without frames and a file without bytes.
        broken.emplace_back(bytes.substr(0, bytes.size() * 3 / 4), extension);
        broken.emplace_back(VLFile::readString(file(Clip{}, extension)), extension);
        broken.emplace_back("", extension);
    }
    broken.emplace_back(std::string(5000, 'x'), ".mp3");
    // A first frame that promises 64 frames in 6144 bytes, of which 42 are there.
    const std::string summary("Info\0\0\0\3\0\0\0\x40\0\0\x18\0", 16);
    broken.emplace_back(VLFile::readString(toneFile(".mp3")).replace(21, summary.size(), summary), ".mp3");
    const std::string wav = VLFile::readString(toneFile(".wav"));
    // The size field of the data chunk, little-endian: 0x7ffffff0, close to 2 GiB in a file that
    // holds one second.
    broken.emplace_back(std::string(wav).replace(wav.find("data") + 4, 4, "\xf0\xff\xff\x7f"), ".wav");
    // Sets the sample rate to zero. It lies 12 bytes after the chunk's start: 8 for name and size,
    // 2 for the format and 2 for the channel count.
    broken.emplace_back(std::string(wav).replace(wav.find("fmt ") + 12, 4, 4, '\0'), ".wav");
    // Two samples of 28672 bits, a frame wider than the whole buffer that the reader reads through.
    const std::string aiff = VLFile::readString(file(Clip::tone(1000, 1, 48000, 2), ".aiff"));
    // The sample size comes after 8 bytes of name and size, 2 of channel count and 4 of frame
    // count. AIFF is big-endian, so 0x70 0x00 reads as 28672.
    broken.emplace_back(std::string(aiff).replace(aiff.find("COMM") + 14, 2, std::string("\x70\0", 2)), ".aiff");
    const std::string flac = VLFile::readString(toneFile(".flac"));
    // Byte 22 is part of the total frame count in FLAC's stream information. With 0x7f there, the
    // header claims more than 2.1 billion frames.
    broken.emplace_back(std::string(flac).replace(22, 1, "\x7f"), ".flac");

    VLSynthesizer synth;
    for (const auto& [bytes, extension] : broken) {
        SCOPED_TRACE(extension + " of " + std::to_string(bytes.size()) + " bytes");
        const std::string path = fileOfBytes(bytes, extension);
        // Both ways in must refuse the file: the buffer by itself, and the synthesizer that loads
        // an item from it.
        EXPECT_FALSE(loaded(path)->isLoaded());
        EXPECT_FALSE(load(synth, item(path)));
    }
}

// 2,880,000 frames of silence shrink to very few bytes, so a check that compares the claimed
// length with the file's size must leave room for that.
TEST_F(AudioBuffer, LongSilenceIsNotMistakenForAnAbsurdLength) {
    for (const char* extension : {".flac", ".ogg"})
        EXPECT_TRUE(loaded(file(Clip::constant(0, 48000 * 60), extension))->isLoaded()) << extension;
}

TEST_F(AudioBuffer, OnlyAPathThatBeginsWithAssetsIsAnAsset) {
    Clip::constant(0, 100).write(app.path("package/sfx/click.wav"));
    // This full path has "assets" in its middle, not at its start. The lengths, 100 and 200
    // frames, tell which of the two files was read.
    const std::string outside = Clip::constant(0, 200).write(app.path("assets/sfx/click.wav"));
    engine::FileUtils::shared()->setAssetFolder(app.path("package"));
    EXPECT_EQ(loaded("assets/sfx/click.wav")->getSampleCount(), 100);
    EXPECT_EQ(loaded(outside)->getSampleCount(), 200);
}

TEST_F(AudioBuffer, ConvertsBetweenItsLayouts) {
    const auto buffer = loaded(file({48000, {0.1f, 0.2f}, {0.3f, 0.4f}}), Layout::Interleaved);
    VLAudioBuffer::SampleBuffer& samples = buffer->getSampleBuffer();
    // Interleaved samples all lie in the first block, left before right, and the second block
    // stays empty.
    EXPECT_THAT(samples.blocks, ElementsAre(ElementsAre(0.1f, 0.3f, 0.2f, 0.4f), ElementsAre()));
    samples.setChannelLayout(Layout::Planar);
    EXPECT_THAT(samples.blocks, ElementsAre(ElementsAre(0.1f, 0.2f), ElementsAre(0.3f, 0.4f)));
}

TEST_F(AudioBuffer, ABufferAndAStreamKeepTheFirstTwoOfFourChannels) {
    const auto buffer = loaded(quadFile());
    ASSERT_EQ(buffer->getChannelCount(), 2);
    // The last of the 1000 frames; the second channel holds 0.2.
    EXPECT_EQ(buffer->getSampleBuffer().getSample(1, 999), 0.2f);

    VLCricketAudioStream stream(quadFile());
    stream.init();
    ASSERT_EQ(stream.getChannels(), 2);
    std::vector<std::int16_t> frames(2 * 700);
    for (const int expected : {700, 300, 0})
        EXPECT_EQ(stream.read(frames.data(), 700), expected);
    // The vector's last pair is frame 699, which the first read wrote and the shorter reads after
    // it left alone. Scaled by 32767, 0.1 is 3276.7 and 0.2 is 6553.4, which round to these
    // values.
    EXPECT_THAT(std::vector(frames.end() - 2, frames.end()), ElementsAre(3277, 6553));
}

TEST_F(AudioBuffer, ABufferSourceCountsItsPasses) {
    const auto buffer = loaded(file(ramp(1000)));
    struct Case {
        int loopCount;
        bool released;
        std::vector<int> reads;
        int repeats;
    };
    // A pass is the whole buffer of 1000 frames, whatever range setLoop was given. Two repeats
    // make 3000 frames, or five reads of 600. The endless loop is released after 1200 frames,
    // inside its second pass, and plays that pass out: 2000 frames, so the fourth read gets 200.
    for (const Case& row : {Case{0, false, {600, 400, 0}, 0},
                            {2, false, {600, 600, 600, 600, 600, 0}, 2},
                            {-1, true, {600, 600, 600, 200, 0}, 1}}) {
        VLCricketBufferSource source(buffer);
        source.setLoopCount(row.loopCount);
        source.setLoop(100, 200);
        source.prepareToPlay();
        std::vector<int> reads;
        std::vector<float> frames(600);
        do {
            reads.push_back(source.read(frames.data(), 600));
            if (reads.size() == 2 && row.loopCount != 0) {
                // Index 450 of the second read is 1050 frames from the start, which is frame 50 of
                // the second pass. A pass that began at frame 100 would give 0.15 here.
                EXPECT_FLOAT_EQ(frames[450], 0.05f);
            }
            if (reads.size() == 2 && row.released)
                source.releaseLoop();
        } while (reads.back() > 0);
        EXPECT_EQ(reads, row.reads);
        EXPECT_EQ(source.getCurrentLoop(), row.repeats);
        EXPECT_TRUE(source.isDone());
    }
}

TEST_F(AudioBuffer, ABufferSourceThatLoopsStandsAtItsStartBetweenPasses) {
    const auto buffer = loaded(file(ramp(1000)));
    struct Case {
        int loopCount;
        int position;
        int repeats;
    };
    // The read ends exactly on the buffer's end. A source with a repeat left is already back at 0
    // and has counted it, while one without stays at 1000.
    for (const Case& row : {Case{-1, 0, 1}, {1, 0, 1}, {0, 1000, 0}}) {
        VLCricketBufferSource source(buffer);
        source.setLoopCount(row.loopCount);
        source.prepareToPlay();
        std::vector<float> frames(1000);
        EXPECT_EQ(source.read(frames.data(), 1000), 1000);
        EXPECT_EQ(source.getBlockPos(), row.position) << row.loopCount;
        EXPECT_EQ(source.getCurrentLoop(), row.repeats) << row.loopCount;
    }
}

TEST_F(AudioBuffer, ASecondFadeOutOfABufferSourceStartsAgainFromWhereTheFirstHasGot) {
    VLCricketBufferSource source(loaded(file(Clip::constant(1, 2000))));
    source.prepareToPlay();
    std::vector<float> frames(256);
    source.read(frames.data(), 256);
    source.prepareToStop();
    source.read(frames.data(), 128);
    // Halfway down a fade of 256 frames that began at full level.
    ASSERT_NEAR(frames[127], 0.5f, 0.01f);

    source.prepareToStop();
    ASSERT_EQ(source.read(frames.data(), 256), 256);
    // The new fade takes 256 frames from 0.5 to 0, so its middle is at 0.25. Starting from full
    // level would give 0.5 here, and carrying the first fade on would already give 0.
    EXPECT_NEAR(frames[127], 0.25f, 0.01f);
    EXPECT_NEAR(frames[255], 0, 1e-4f);
    EXPECT_TRUE(source.isDone());
}

TEST_F(AudioBuffer, AnEmptyLoopIsSilentAndEnds) {
    // The buffer is never loaded and so has no frames. An endless loop over nothing must report
    // its end instead of searching for a next frame for ever.
    VLCricketBufferSource source(VLAudioBuffer::create("unloaded.wav", Layout::Interleaved));
    source.setLoopCount(-1);
    source.prepareToPlay();
    float frames[16];
    EXPECT_EQ(source.read(frames, 8), 0);
    EXPECT_TRUE(source.isDone());

    VLMemoryAudioSource memory(juce::AudioBuffer<float>(1, 0), true);
    // JUCE leaves the samples of a new buffer undefined, so the source has to write the silence
    // itself.
    juce::AudioBuffer<float> block(2, 64);
    memory.getNextAudioBlock(juce::AudioSourceChannelInfo(block));
    EXPECT_EQ(block.getMagnitude(0, 64), 0);
}

} // namespace
