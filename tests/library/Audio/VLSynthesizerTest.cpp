/*
 * Presses, stops, loads and unloads pads and checks the rendered sound frame by frame or by its
 * level at each pad's frequency. The usual path is to write a clip to a file, load it as an item,
 * play it and render, with changes heard from the next block on. Many tests skip the first 256
 * frames, where a fade is still running. Most run on both back ends; those about too many voices
 * do not, because the back ends differ there.
 */
#include "AudioTest.h"

#include "Audio/Juce/VLNoteCollector.h"

namespace {

// Frames that a pad takes to rise or fall, two blocks of 128. Tests add or skip it wherever a
// sound starts or ends.
constexpr int Fade = 256;

struct Synthesizer : BackEndTest {
    VLSynthesizer synth;
};
ON_BOTH_BACK_ENDS(Synthesizer);

TEST_P(Synthesizer, APadStartsInTheNextBlockAndFadesInAndOutOver256Frames) {
    VLSynthItem* drone = pad(synth, Clip::constant(0.5f, 48000));
    EXPECT_TRUE(device.render(512).isSilent());

    synth.play(drone);
    const Clip start = device.render(512);
    synth.stop(drone);
    const Clip end = device.render(512);

    for (int frame = 0; frame < 512; ++frame) {
        // Reaches 1/256 at frame 0 and exactly 1 at frame 255. The float divisor matters, as whole
        // numbers would divide to 0 until the end. The fall is the same curve taken from 1.
        const float risen = std::min(frame + 1, Fade) / float{Fade};
        ASSERT_NEAR(start.left[frame], 0.5f * risen, 1e-5) << frame;
        ASSERT_NEAR(end.left[frame], 0.5f * (1 - risen), 1e-5) << frame;
    }
    EXPECT_EQ(start.left, start.right);
}

/// Its clock is the stepped device's, which moves a quarter of the collector's block at a time.
struct NoteCollector : AudioTest {
    static constexpr int Block = 128;
    NoteCollector() : AudioTest("juce", Block / 4) {}
    VLNoteCollector collector;
};

TEST_F(NoteCollector, PlacesANoteHalfABlockAfterItWasPlayedOrAtTheStartOfTheNextBlock) {
    collector.reset(48000);
    // Played as the block is taken, a quarter block before, and a whole block before.
    for (const auto& [waited, placed] : {std::pair{0, Block / 2}, {Block / 4, Block / 4}, {Block, 0}}) {
        collector.addMessageToQueue(juce::MidiMessage::noteOn(1, 60, 1.f));
        device.render(waited);
        const juce::MidiBuffer& block = collector.removeNextBlockOfMessages(Block);
        ASSERT_EQ(block.getNumEvents(), 1) << waited;
        EXPECT_EQ((*block.begin()).samplePosition, placed) << waited;
    }
}

TEST_P(Synthesizer, EveryRateAndChannelCountKeepsItsPitchAndLength) {
    for (const double rate : {22050, 44100, 48000, 96000}) {
        for (const bool stereo : {false, true}) {
            SCOPED_TRACE(std::to_string(rate) + (stereo ? " stereo" : " mono"));
            Clip clip = Clip::tone(440, 0.2, rate);
            if (stereo)
                clip.right = Clip::tone(660, 0.2, rate).left;
            synth.play(pad(synth, clip));
            const Clip heard = device.renderSeconds(0.3);
            EXPECT_NEAR(heard.slice(1000, 8000).pitch(), 440, 0.1);
            // A mono clip sounds on both sides, so its right channel carries the left one's pitch.
            EXPECT_NEAR(heard.slice(1000, 8000).rightChannel().pitch(), stereo ? 660 : 440, 0.1);
            // 0.2 seconds are 9600 device frames whatever the file's rate; the 0.3 rendered leave
            // room to see a sound that runs too long.
            EXPECT_NEAR(heard.ending(), 9600, 3);
        }
    }
}

/// Says that the data runs to the end of the file, as a writer that streams leaves a WAV.
void openTheDataSize(const std::string& path) {
    std::string bytes = VLFile::readString(path);
    const std::size_t data = bytes.find("data");
    // On failure this leaves only the helper, so the caller carries on with an unchanged file.
    ASSERT_NE(data, std::string::npos);
    // Bytes 4 to 7 hold the size of the whole RIFF, and the four bytes after the "data" tag hold
    // the size of the samples. Both are set to the largest value.
    bytes.replace(4, 4, "\xff\xff\xff\xff");
    bytes.replace(data + 4, 4, "\xff\xff\xff\xff");
    ASSERT_TRUE(VLFile::writeString(bytes, path));
}

TEST_P(Synthesizer, EveryEncodingThatCommonToolsWritePlaysAtItsPitchAndLength) {
    struct Encoding {
        const char* name;
        const char* options;
        bool openDataSize = false;
    };
    const Encoding encodings[] = {
        {"pad.wav", "-e signed -b 16"},
        {"pad.wav", "-e a-law"},
        {"pad.wav", "-e u-law"},
        {"pad.wav", "-e float -b 64"},
        {"pad.wav", "-e ima-adpcm"},
        {"pad.wav", "-e ms-adpcm"},
        {"pad.wav", "-e signed -b 24", true},
        {"pad.flac", "-b 24"},
        {"pad.flac", "-b 16"},
        {"pad.aiff", "-b 24"},
        {"pad.ogg", ""},
        {"pad.mp3", ""},
    };
    for (const Encoding& encoding : encodings) {
        SCOPED_TRACE(std::string(encoding.name) + " " + encoding.options + (encoding.openDataSize ? " open" : ""));
        const std::string path = app.path(encoding.name);
        const bool mp3 = path.ends_with(".mp3");
        // 0.2 s of 440 Hz at 44.1 kHz; sox writes no MP3, so lame encodes its WAV.
        const std::string made = mp3 ? app.path("tone.wav") : path;
        ASSERT_EQ(std::system(("sox -n -r 44100 -c 1 " + std::string(encoding.options) + " '" + made +
                               "' synth 0.2 sine 440 vol 0.5")
                                  .c_str()),
                  0);
        if (mp3) {
            ASSERT_EQ(std::system(("lame --quiet '" + made + "' '" + path + "'").c_str()), 0);
        }
        if (encoding.openDataSize) {
            openTheDataSize(path);
        }

        VLSynthItem* pad = item(path);
        if (!load(synth, pad)) {
            ADD_FAILURE() << "does not load";
            // One encoding that fails does not keep the others from being tried.
            continue;
        }
        synth.play(pad);
        const Clip heard = device.renderSeconds(0.4);
        synth.unloadItem(pad);
        EXPECT_NEAR(heard.slice(1000, 6000).pitch(), 440, 0.5);
        // The threshold and the 50 frames of tolerance allow for the faint residue and shifted
        // edges that lossy codecs leave.
        EXPECT_NEAR(heard.ending(1e-3f), 9600, 50);
    }
}

TEST_P(Synthesizer, APadHoldsTheLongestSoundThatASongMayHaveAndAKitNoMoreThanItsShare) {
    // A 16-bar loop at 40 BPM in stereo, with room to spare, and a sound one sample longer than a pad holds.
    const int frames = static_cast<int>(VLSynthItem::MaxSamples / 2);
    const std::string longest = file(Clip{48000, std::vector<float>(frames, 0.1f), std::vector<float>(frames, 0.1f)});
    EXPECT_FALSE(load(synth, item(file(Clip::constant(0.1f, frames * 2 + 1)))));

    std::vector<VLSynthItem*> pads;
    // Goes on only while another full pad still fits, so the kit has no room for one more when the
    // loop ends.
    for (std::int64_t taken = 0; taken + VLSynthItem::MaxSamples <= VLSynthItem::MaxKitSamples;
         taken += VLSynthItem::MaxSamples)
        EXPECT_TRUE(load(synth, pads.emplace_back(item(longest))));
    // Past the kit's share a pad stays silent, until another makes room.
    VLSynthItem* extra = item(longest);
    EXPECT_FALSE(load(synth, extra));
    // Unloading gives the pad's samples back to the kit, and the refused item can then be loaded
    // by a second try.
    synth.unloadItem(pads.front());
    EXPECT_TRUE(load(synth, extra));
    synth.play(extra);
    EXPECT_NEAR(device.render(4096).slice(1024).peak(), 0.1f, 1e-3);
}

TEST_P(Synthesizer, ALoopIsSampleExactOverAHundredPasses) {
    // Neither length is a whole number of blocks, and the second is no whole number of device frames.
    for (const double rate : {48000, 44100}) {
        constexpr int Length = 1001;
        constexpr int Cycles = 3;
        // Exactly three cycles fit into 1001 frames, so the wave meets itself at the seam and the
        // loop should match an endless tone. At 44100 Hz a pass is about 1089.5 device frames,
        // where rounding each pass would add up to drift.
        const double hertz = rate * Cycles / Length;
        VLSynthItem* loop = pad(synth, Clip::tone(hertz, Length / rate, rate), true);
        synth.play(loop);
        const Clip heard = device.renderSeconds(101 * Length / rate);
        const Clip ideal = Clip::tone(hertz, heard.seconds());
        // One frame of drift would be a hundred times this.
        EXPECT_THAT(heard.slice(2 * Fade).left, near(ideal.slice(2 * Fade).left, 1e-4f)) << rate;

        synth.stop(loop);
        EXPECT_TRUE(device.render(4096).slice(2 * Fade).isSilent());
    }
}

TEST_P(Synthesizer, ALoopStoppedNearItsEndFadesAcrossTheSeam) {
    VLSynthItem* loop = pad(synth, Clip::constant(0.5f, 2048), true);
    synth.play(loop);
    // 15 blocks of 128 leave 128 frames of the 2048 before the seam.
    Clip heard = device.render(1920).slice(Fade);
    // As the pads do: the loop is let go of as it is stopped.
    synth.stop(loop);
    synth.setIsLooping(loop, false);
    const int stopped = heard.frames();
    // At 191 frames after the stop the gain is 1 - 192 / 256, a quarter. The value expected there
    // is not silence, so the release has to wrap past the seam even though looping is already off.
    heard.append(device.render(1024));

    // The seam comes 128 frames into the release.
    EXPECT_NEAR(heard.left[stopped + 191], 0.5f * 64 / Fade, 1e-5);
    EXPECT_TRUE(heard.slice(stopped + Fade).isSilent());
    // The steepest change allowed is that of the fade itself; a cut at the seam would show as a
    // far larger step.
    EXPECT_LT(largestStep(heard), 0.5f / Fade + 1e-5f);
}

TEST_P(Synthesizer, OneThatIsDestroyedFadesOutWhatItPlays) {
    auto destroyed = std::make_unique<VLSynthesizer>();
    destroyed->play(pad(*destroyed, Clip::constant(0.5f, 48000), true));
    Clip heard = device.render(1024).slice(Fade);
    // The loop is still sounding, so its voice has to finish the fade without the synthesizer that
    // started it.
    destroyed.reset();
    const int released = heard.frames();
    heard.append(device.render(1024));

    EXPECT_TRUE(heard.slice(released + Fade).isSilent());
    EXPECT_LT(largestStep(heard), 0.5f / Fade + 1e-5f);
}

TEST_P(Synthesizer, APadChokesTheLastOfItsGroupAndNoOther) {
    VLSynthItem* open = pad(synth, Clip::tone(500, 1), false, 3);
    VLSynthItem* closed = pad(synth, Clip::tone(1000, 1), false, 3);
    VLSynthItem* free = pad(synth, Clip::tone(2000, 1));
    synth.play(open);
    synth.play(free);
    device.render(1024);

    // Shares group 3 with the open pad, which must fall silent, while the pad without a group
    // plays on.
    synth.play(closed);
    const Clip heard = device.render(4096).slice(Fade);
    EXPECT_NEAR(heard.levelAt(500), 0, 0.001);
    EXPECT_NEAR(heard.levelAt(1000), 0.5, 0.01);
    EXPECT_NEAR(heard.levelAt(2000), 0.5, 0.01);
}

TEST_P(Synthesizer, ASecondPressRestartsThePadAndFadesTheFirstOut) {
    const Clip clip = ramp(48000);
    VLSynthItem* rising = pad(synth, clip);
    synth.play(rising);
    // 188 blocks bring the ramp to 24064 / 48000, about 0.5, which tells the old press from the
    // new one near 0.
    device.render(24064);

    synth.play(rising);
    const Clip heard = device.render(1024);
    // In the first frame the old press is still almost at full level and the new one has barely
    // begun.
    EXPECT_NEAR(heard.left[0], 0.5, 0.01);
    // Once the fade is over only the second press is left, counted from the start of the clip.
    EXPECT_THAT(heard.slice(Fade).left, near(clip.slice(Fade, 1024 - Fade).left, 1e-5f));
}

TEST_P(Synthesizer, SpeedVolumeAndLoopingActOnWhatIsSounding) {
    VLSynthItem* tone = pad(synth, Clip::tone(500, 0.5));
    synth.play(tone);
    device.render(1024);

    synth.setSpeed(tone, 2);
    synth.setVolume(0.5f);
    synth.setIsLooping(tone, true);
    // At double speed a pass lasts 12000 frames, so sound after 40000 can come only from the loop.
    const Clip heard = device.renderSeconds(1).slice(40000);
    EXPECT_NEAR(heard.pitch(), 1000, 0.5);
    EXPECT_NEAR(heard.peak(), 0.25, 0.001);
    EXPECT_EQ(synth.getSpeed(tone), 2);
    EXPECT_EQ(synth.getVolume(tone), 0.5f);
    EXPECT_TRUE(synth.getIsLooping(tone));

    synth.setIsLooping(tone, false);
    // With looping off, at most the rest of one pass remains, and that is no more than 12000
    // frames.
    EXPECT_TRUE(device.renderSeconds(0.5).slice(12000).isSilent());
}

TEST_P(Synthesizer, AFileThatDoesNotLoadIsReportedAndStaysSilent) {
    VLSynthItem* missing = item(app.path("missing.wav"));
    EXPECT_FALSE(load(synth, missing));
    EXPECT_FALSE(synth.isLoaded(missing));
    synth.play(missing);
    EXPECT_TRUE(device.render(512).isSilent());
}

TEST_P(Synthesizer, UnloadingEndsALoopAndCancelsALoadInFlight) {
    synth.play(pad(synth, Clip::tone(500, 0.1), true));
    device.render(1024);

    VLSynthItem* late = item(file(Clip::tone(500, 0.1)));
    EXPECT_FALSE(resultOf([&](auto done) {
        synth.loadItem(late, done);
        // Overtakes the load begun just above, whose callback must still come, with false.
        synth.unloadAllSounds();
    }));
    synth.play(late);
    // The unloaded loop fades over 256 frames, the last of which has gain 0, so the sound ends
    // after 255. The pad whose load was cancelled adds nothing.
    EXPECT_EQ(device.render(8192).ending(), Fade - 1);
}

TEST_P(Synthesizer, ALoopStoppedWhileTheEngineIsPausedStaysStopped) {
    VLSynthItem* stopped = pad(synth, Clip::tone(500, 0.1), true);
    synth.play(stopped);
    synth.play(pad(synth, Clip::tone(1000, 0.1), true));
    device.render(1024);

    audioEngine.pause();
    EXPECT_TRUE(device.render(512).slice(Fade).isSilent());
    // Stopped while the engine renders nothing. The other loop shows that resuming brings back
    // only what was not stopped.
    synth.stop(stopped);
    audioEngine.resume();
    const Clip heard = device.render(4096).slice(Fade);
    EXPECT_NEAR(heard.levelAt(500), 0, 0.001);
    EXPECT_NEAR(heard.levelAt(1000), 0.5, 0.01);
}

TEST_P(Synthesizer, ThousandsOfPressesWithoutABlockNeitherWaitNorJam) {
    VLSynthItem* tone = pad(synth, Clip::tone(500, 0.1), true);
    // 6000 commands pile up with no block to take them. They must neither block the caller nor
    // leave a loop sounding, and the press after them must still get through.
    for (int press = 0; press < 3000; ++press) {
        synth.play(tone);
        synth.stop(tone);
    }
    EXPECT_TRUE(device.render(8192).slice(4096).isSilent());
    synth.play(tone);
    EXPECT_NEAR(device.render(4096).pitch(), 500, 1);
}

/// Sixteen pads that sound at 200, 400, ... Hz, the first of them looping, and then a seventeenth.
class SeventeenPads : public AudioTest {
protected:
    // Returns the numbers of the pads that cannot be heard once all 17 have been pressed, one
    // block apart so that their ages differ.
    std::vector<int> silentPads(const std::string& backEnd) {
        startBackEnd(backEnd);
        VLSynthesizer synth;
        for (int number = 1; number <= 17; ++number) {
            // At 0.05 each, even 17 pads add up to 0.85 and stay below full scale. Multiples of
            // 200 Hz keep them apart when measured.
            synth.play(pad(synth, Clip::tone(200 * number, 1, 48000, 1, 0.05f), number == 1));
            device.render(128);
        }
        const Clip heard = device.render(8192).slice(Fade);
        std::vector<int> silent;
        for (int number = 1; number <= 17; ++number) {
            // Half of a pad's level separates sounding from silent.
            if (heard.levelAt(200 * number) < 0.025f)
                silent.push_back(number);
        }
        return silent;
    }
};

TEST_F(SeventeenPads, JuceStealsTheOldestVoiceThatIsNoLoop) {
    // Pad 1 is older but loops, so the voice is taken from pad 2.
    EXPECT_THAT(silentPads("juce"), testing::ElementsAre(2));
}

TEST_F(AudioTest, AStolenVoiceFadesOutAsTheNewNoteFadesIn) {
    VLSynthesizer synth;
    Clip heard;
    for (int number = 1; number <= 16; ++number) {
        synth.play(pad(synth, Clip::constant(0.05f, 48000)));
        // Each pass replaces the clip, so after the loop it holds only the steady sum of 16 pads,
        // 16 * 0.05 = 0.8.
        heard = device.render(512).slice(Fade);
    }
    synth.play(pad(synth, Clip::constant(0.05f, 48000)));
    heard.append(device.render(1024));
    // One voice was exchanged for another, so 16 still sound and the sum is 0.8 again.
    EXPECT_NEAR(heard.left.back(), 0.8f, 1e-4);
    // One note stopping in one sample would be a step of 0.05.
    EXPECT_LT(largestStep(heard), 1e-4f);
}

TEST_F(SeventeenPads, CricketDropsTheNewNote) {
    // With 16 voices busy the newcomer is refused, and the pads that already sound are left alone.
    EXPECT_THAT(silentPads("cricket"), testing::ElementsAre(17));
}

TEST_F(AudioTest, TheSameNoteOnAnotherPageIsAnotherPad) {
    VLSynthesizer synth;
    VLSynthItem first(file(Clip::tone(500, 0.2)), 5, 1, VLSynthItem::NoGroup, false);
    VLSynthItem second(file(Clip::tone(1000, 0.2)), 5, 2, VLSynthItem::NoGroup, false);
    ASSERT_TRUE(load(synth, &first) && load(synth, &second));

    synth.play(&second);
    // Both items have note 5 and differ only in the page, so a stop matched by note alone would
    // silence the second one.
    synth.stop(&first);
    const Clip heard = device.render(4096).slice(Fade);
    EXPECT_NEAR(heard.levelAt(500), 0, 0.001);
    EXPECT_NEAR(heard.levelAt(1000), 0.5, 0.01);
}

} // namespace
