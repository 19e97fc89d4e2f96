/*
 * Plays clips through each back end and checks position, pitch, fades and callbacks. Sound
 * advances only as the device is rendered, and the app's own work, such as time callbacks and the
 * end of a range, advances as the app is stepped, so each test decides how the two interleave.
 * Ramps make a place audible, since a sample's value tells its frame. Player holds what memory and
 * streamed players share; the StreamedPlayer and MemoryPlayer tests cover what only one kind does.
 */
#include "AudioTest.h"

namespace {

/// Resamplers read a few frames ahead.
constexpr int Slack = 4;

// The first parameter picks the back end as the fixture is built, the second the kind of player
// that open() makes, so each TEST_P here runs four times.
class Player : public AudioTest, public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    Player() : AudioTest(std::get<0>(GetParam())) {}

    std::shared_ptr<VLPlayer> open(const Clip& clip) {
        // One side has to be a std::string: comparing two const char pointers would compare
        // addresses, not text.
        if (std::get<1>(GetParam()) == std::string("memory"))
            return memoryPlayer(clip);
        return streamedPlayer(clip);
    }

    /// Where in a ramp of `length` frames the next 512 frames begin.
    double heardPosition(int length) { return device.render(512).left[500] * length - 500; }
};
INSTANTIATE_TEST_SUITE_P(BackEnds, Player,
                         testing::Combine(testing::Values("juce", "cricket"), testing::Values("memory", "streamed")),
                         [](const auto& row) {
                             // Gives names such as juce_memory; GoogleTest accepts only letters,
                             // digits and underscores here.
                             return std::string(std::get<0>(row.param)) + "_" + std::get<1>(row.param);
                         });

TEST_P(Player, PlaysAMonoFileOnBothSidesAtItsPitchTimesTheSpeed) {
    for (const double rate : {22050, 44100, 96000}) {
        const auto player = open(Clip::tone(440, 1, rate));
        EXPECT_NEAR(player->getLengthInSeconds(), 1, 1e-4);
        EXPECT_EQ(player->getSourceSampleRate(), rate);
        EXPECT_TRUE(device.render(256).isSilent());

        player->setVolume(0.5f);
        player->play();
        const Clip heard = device.render(8192);
        EXPECT_NEAR(heard.slice(1000).pitch(), 440, 0.2) << rate;
        // The tone peaks at 0.5, and a volume of 0.5 halves that.
        EXPECT_NEAR(heard.peak(), 0.25, 0.005);
        EXPECT_EQ(heard.left, heard.right);

        // Speed shifts the pitch with the tempo, 440 * 1.5 = 660, unlike changeTempoAsync, which
        // keeps the pitch.
        player->setSpeed(1.5);
        EXPECT_NEAR(device.render(8192).slice(1000).pitch(), 660, 0.2) << rate;
        // So that its fade is over before the next one.
        player->stop();
        device.render(2048);
    }
}

TEST_P(Player, PauseKeepsThePlaceAndStopReturnsToTheStart) {
    int stops = 0;
    const auto player = open(ramp(20000));
    player->setStopTrackCallback([&](bool) { ++stops; });
    player->play();
    device.render(5120);

    player->pause();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(device.render(1024).slice(256 + Slack).isSilent());
    // The 256 frames of the fade-out do not count as played: the place stays at 5120 rather than
    // moving on to 5376.
    EXPECT_NEAR(player->getCurrentPositionInSamples(), 5120, Slack);
    player->resume();
    EXPECT_NEAR(heardPosition(20000), 5120, Slack);

    player->stop();
    player->stop();
    // Neither the pause nor the second stop is reported.
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(device.render(1024).slice(256 + Slack).isSilent());
    EXPECT_EQ(player->getCurrentPositionInSamples(), 0);

    player->play();
    device.render(1024);
    // No block is rendered between this stop and the next play, so the new start must not pick up
    // the old place at 1024.
    player->stop();
    player->play();
    EXPECT_NEAR(heardPosition(20000), 0, Slack);
}

TEST_P(Player, KeepsItsPlaceWhileTheEngineIsPaused) {
    const auto player = open(ramp(20000));
    player->play();
    device.render(10240);

    audioEngine.pause();
    EXPECT_TRUE(device.render(1024).slice(256).isSilent());
    audioEngine.resume();
    EXPECT_NEAR(player->getCurrentPositionInSamples(), 10240, Slack);
    EXPECT_NEAR(heardPosition(20000), 10240, Slack);

    // The stop arrives while no audio is being produced, and must still hold once the engine
    // resumes.
    audioEngine.pause();
    player->stop();
    audioEngine.resume();
    EXPECT_EQ(player->getCurrentPositionInSamples(), 0);
    EXPECT_TRUE(device.render(1024).slice(256 + Slack).isSilent());
}

TEST_P(Player, LetGoOfAsItStopsOrWhileItPlaysItFadesOut) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "playing");
        // Its fade, 256 frames of the file, takes 557 of the device.
        std::shared_ptr<VLPlayer> player = open(Clip::constant(0.5f, 22050, 22050));
        player->play();
        Clip heard = device.render(1024).slice(256 + Slack);
        if (stopped)
            player->stop();
        // This gives up the test's only pointer while the fade is still to be rendered, so the
        // sound has to outlive its player.
        player.reset();
        const int released = heard.frames();
        heard.append(device.render(1024));

        // 256 file frames at 22050 Hz are 256 * 48000 / 22050 = 557 device frames.
        EXPECT_NEAR(heard.ending() - released, 557, 3 * Slack);
        // An even fade from 0.5 moves by 0.5 / 557 per frame; a hard cut would be a single step of
        // 0.5.
        EXPECT_LT(largestStep(heard), 0.5f / 557 + 1e-4f);
    }
}

TEST_P(Player, SeeksAndReportsItsPlaceEveryFrame) {
    // 88201 frames at 44100 Hz last two seconds, so the middle is frame 44100 and 1.5 seconds is
    // three quarters of the way.
    const auto player = open(ramp(88201, 44100));
    float seconds = -1;
    float percent = -1;
    player->setTimeTrackCallback([&](float value) { seconds = value; });
    player->setTimeTrackPercentCallback([&](float value) { percent = value; });

    player->setCurrentPositionPercent(0.5f);
    EXPECT_EQ(player->getCurrentPositionInSamples(), 44100);
    player->setCurrentPositionInSeconds(1.5f);
    // Callbacks come with the app's step, even though the player has not been started.
    app.step();
    EXPECT_FLOAT_EQ(seconds, 1.5f);
    EXPECT_NEAR(percent, 0.75, 1e-4);

    player->setVolume(1.5f);
    player->play();
    // 500 device frames are about 459 of the file, so the ramp has gone from 0.75 to 0.755. The
    // volume of 1.5 must act as 1, or this would be about 1.13.
    EXPECT_NEAR(device.render(512).left[500], 0.755, 0.001);
}

TEST_P(Player, LoopsWithoutAGapUntilToldNotTo) {
    // 0.0625 s at 480 Hz is exactly 30 cycles in 3000 frames, so a loop without a gap equals one
    // long tone.
    const auto player = open(Clip::tone(480, 0.0625));
    player->setLooping(true);
    player->play();
    const Clip heard = device.render(48000);
    EXPECT_THAT(heard.slice(256).left, near(Clip::tone(480, 1).slice(256).left, 1e-3f));

    device.render(1024);
    player->setLooping(false);
    // 48000 frames were 16 full passes, and the 1024 after them began the next one, which has 3000
    // - 1024 = 1976 left.
    EXPECT_NEAR(device.render(8192).ending(1e-3f), 3000 - 1024, Slack);
}

TEST_P(Player, ItsCallbacksMayDestroyIt) {
    auto player = open(ramp(20000));
    player->setStopTrackCallback([&](bool) { player.reset(); });
    player->play();
    player->stop();
    EXPECT_FALSE(player);

    player = open(ramp(20000));
    player->setTimeTrackCallback([&](float) { player.reset(); });
    // The time callback comes first and destroys the player, so the percentage must not be
    // reported after it.
    player->setTimeTrackPercentCallback([](float) { ADD_FAILURE(); });
    app.step(2);
    EXPECT_FALSE(player);
}

using StreamedPlayer = BackEndTest;
ON_BOTH_BACK_ENDS(StreamedPlayer);

TEST_P(StreamedPlayer, PlaysAFileLongerThanItsBufferAndThenStandsPastTheEnd) {
    const Clip clip = Clip::tone(440, 2, 48000, 2);
    const auto player = streamedPlayer(clip);
    player->play();
    // Compared from frame 0, so a start from the top must lose nothing and be scaled by no fade.
    EXPECT_THAT(device.render(clip.frames()).right, near(clip.right, 1e-4f));
    EXPECT_TRUE(device.render(256).isSilent());
    EXPECT_FALSE(player->isPlaying());
    // Running out is not a stop: the place is left beyond the end instead of going back to 0.
    EXPECT_GT(player->getCurrentPositionPercent(), 1);
}

TEST_P(StreamedPlayer, IsNeverReadyWhenTheFileIsMissing) {
    const auto player = VLStreamedPlayer::createUnique(app.path("missing.ogg"));
    player->play();
    EXPECT_TRUE(app.stepUntil([&] { return !player->isReady(); }));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(device.render(256).isSilent());
    // A file without a length must give 0; a NaN would fail this comparison.
    EXPECT_EQ(player->getCurrentPositionPercent(), 0);
}

struct MemoryPlayer : BackEndTest {
    /// One block and one frame at a time.
    Clip run(int blocks) {
        Clip heard;
        for (int block = 0; block < blocks; ++block) {
            heard.append(device.render(128));
            // The end of a range is acted on here, between blocks, so how often the app is stepped
            // decides how far past the end the sound runs.
            app.step();
        }
        return heard;
    }

    std::vector<int> changeTempo(VLMemoryPlayer& player, double tempo, int chunks) {
        std::vector<int> reported;
        // The callback refers to the local vector, so all chunks are awaited before it goes out of
        // scope. The list shows their order and any repeats.
        player.changeTempoAsync(tempo, chunks, [&](int chunk) { reported.push_back(chunk); });
        EXPECT_TRUE(app.stepUntil([&] { return std::ssize(reported) == chunks; }));
        return reported;
    }
};
ON_BOTH_BACK_ENDS(MemoryPlayer);

TEST_P(MemoryPlayer, ARangeStopsAtItsEndOrLoops) {
    int stops = 0;
    const auto player = memoryPlayer(ramp(20000));
    player->setStopTrackCallback([&](bool) { ++stops; });
    player->playRange(range(1000, 5000));
    const Clip once = run(60);
    EXPECT_NEAR(once.left[500] * 20000, 1500, Slack);
    // The range is 4000 frames long and ends inside the 32nd block. That block plays out, 32 * 128
    // = 4096, and then the fade adds 256.
    EXPECT_NEAR(once.ending(), 4096 + 256, Slack);
    EXPECT_EQ(stops, 1);
    // A finished range goes back to its own start, not to the start of the sound.
    EXPECT_EQ(player->getCurrentPositionInSamples(), 1000);

    player->setLooping(true);
    player->playRange(range(1000, 5000));
    // The block in which the end falls plays on to 1000 + 4096 = 5096 before the jump back.
    EXPECT_NEAR(run(100).peak() * 20000, 5096, Slack);
    EXPECT_TRUE(player->isPlaying());
}

TEST_P(MemoryPlayer, ARangeBeyondTheSoundEndsWithTheSound) {
    int stops = 0;
    const auto player = memoryPlayer(ramp(2000));
    player->setStopTrackCallback([&](bool) { ++stops; });
    player->playRange(range(1000, 9000));
    // The sound itself runs out after 2000 - 1000 frames, so neither the rest of a block nor a
    // fade follows.
    EXPECT_NEAR(run(20).ending(), 1000, Slack);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->getCurrentPositionInSamples(), 1000);
}

TEST_P(MemoryPlayer, ATempoChangeKeepsThePitch) {
    for (const int channels : {1, 2}) {
        const auto player = memoryPlayer(Clip::tone(440, 1, 48000, channels));
        // Each is relative to the file, not to the one before.
        for (const double tempo : {1.25, 0.5}) {
            EXPECT_THAT(changeTempo(*player, tempo, 2), testing::ElementsAre(0, 1));
            // 48000 / 1.25 = 38400 frames and 48000 / 0.5 = 96000. Were the second change applied
            // to the result of the first, it would give 76800.
            const double length = 48000 / tempo;
            EXPECT_NEAR(player->getAudioBuffer()->getSampleCount(), length, 2);
            player->play();
            const Clip heard = device.render(100000);
            EXPECT_NEAR(heard.slice(1000, static_cast<int>(length * 0.8)).pitch(), 440, 2) << tempo;
            EXPECT_NEAR(heard.ending(0.01f), length, length * 0.1);
            player->stop();
            device.render(512);
        }
    }
}

TEST_P(MemoryPlayer, PlaysOnWhileItsTempoIsChanged) {
    const auto player = memoryPlayer(Clip::tone(440, 2, 48000, 2));
    player->setLooping(true);
    player->play();
    int reported = -1;
    player->changeTempoAsync(0.25, 8, [&](int chunk) { reported = chunk; });
    EXPECT_TRUE(app.stepUntil([&] {
        // The tone peaks at 0.5, so a louder block would mean that old and new sound overlap or
        // jump as chunks arrive.
        EXPECT_LE(device.render(1024).peak(), 0.51f);
        return reported == 7;
    }));
    // The file has 96000 frames and its stretched form 384000, so this place exists only in the
    // new sound.
    player->setCurrentPositionInSamples(300000);
    EXPECT_NEAR(device.render(8192).slice(512).pitch(), 440, 2);
}

TEST_P(MemoryPlayer, AbsurdTemposAreBoundedAndEveryChunkIsStillReported) {
    const double infinity = std::numeric_limits<double>::infinity();
    // The results from 4800 frames show the bounds: infinity acts as a tempo of 10, zero and
    // negative tempos as 0.1, and NaN leaves the length as it was.
    for (const auto& [tempo, length] : {std::pair(infinity, 480), {0, 48000}, {-1, 48000}, {std::nan(""), 4800}}) {
        const auto player = memoryPlayer(Clip::tone(440, 0.1));
        changeTempo(*player, tempo, 2);
        EXPECT_NEAR(player->getAudioBuffer()->getSampleCount(), length, 1) << tempo;
    }

    std::shared_ptr<VLMemoryPlayer> missing;
    EXPECT_FALSE(resultOf([&](auto done) { missing = VLMemoryPlayer::createShared(app.path("missing.ogg"), done); }));
    // With nothing loaded there is nothing to stretch, but a caller that counts chunks must still
    // see the last one.
    EXPECT_THAT(changeTempo(*missing, 2, 2), testing::ElementsAre(0, 1));
    missing->play();
    EXPECT_FALSE(missing->isPlaying());
}

TEST_P(MemoryPlayer, ADeadPlayerHearsNothingOfItsLoadOrItsTempoChange) {
    // The player may be a temporary that dies at the end of this statement, with its tempo change
    // just begun.
    memoryPlayer(Clip::tone(440, 1))->changeTempoAsync(0.5, 2, [](int) { ADD_FAILURE(); });

    auto player = VLMemoryPlayer::createUnique(file(Clip::tone(440, 1)), [](bool) { ADD_FAILURE(); });
    // Holding on to the buffer gives the test something to wait for: the load runs to its end
    // although its player is gone, and the callback must stay unused.
    const auto buffer = player->getAudioBuffer();
    player.reset();
    EXPECT_TRUE(app.stepUntil([&] { return buffer->isLoaded(); }));
}

} // namespace
