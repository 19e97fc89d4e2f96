/*
 * Puts figures on three costs of making sound: heap calls on the thread that delivers audio
 * blocks, the time to mix a block with every voice sounding, and the time to open a kit. The last
 * two are ratios to a baseline timed in the same run, JUCE's own synthesiser and a serial decode,
 * so that the machine's speed largely cancels out. Each measurement runs in a `Child` and comes
 * back as `Samples`, which is why even a single heap count travels in a list.
 */
#include "Audio/Cricket/VLCricketEngine.h"
#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/Juce/VLSampler.h"
#include "Benchmarks.h"
#include "BlockTap.h"
#include "Child.h"
#include "Kits.h"
#include "Misc/VLFile.h"
#include "Models/PadGrid.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "audio/Device.h"
#include "engine/Director.h"
#include "support/HeapWatch.h"
#include "support/LessonPlayer.h"

#include <random>

namespace bench {
namespace {

/// Stereo at 44.1 kHz. The noise gives a codec as much to do as drums would.
test::Clip noisyTone(double seconds) {
    test::Clip clip = test::Clip::tone(220, seconds, 44100, 2, 0.3f);
    // Left at its default seed, so that the noise is the same in each run.
    std::mt19937 random;
    std::uniform_real_distribution noise(-0.1f, 0.1f);
    for (auto* channel : {&clip.left, &clip.right}) {
        for (float& sample : *channel)
            sample += noise(random);
    }
    return clip;
}

/// Records ten pads a second and then changes the kit.
void playTake(test::App& app, int take, double seconds) {
    // Six frames of a sixtieth of a second make the 0.1 s between hits.
    constexpr int FramesBetweenHits = 6;
    std::mt19937 random(take);
    // The last take would be offered in place of a new one: the player lets it go.
    VLFile::remove(app.path("TempFiles/recordTemp.flac"));
    KRVPadsScene::shared()->startRecording();
    require(KRVPadsScene::shared()->isRecording(), "the recording did not start");
    for (int frame = 0; frame * test::App::FrameTime < seconds; ++frame) {
        if (frame % FramesBetweenHits == 0)
            test::LessonPlayer::tapPads({static_cast<int>(random() % VLPage::PadCount)});
        stepInRealTime(app);
    }
    // While the pads still sound, so that their voices outlive the kit.
    openKit(app, shippedKit(take + 1));
    // The change of kit may have ended the recording already.
    if (KRVPadsScene::shared()->isRecording())
        KRVPadsScene::shared()->stopRecording();
    app.step();
    app.goToPads();
}

// The device kind is set before the app starts, hence the delayed launch. Take 0 plays before the
// watch exists, so allocations made there on first use are not counted.
Samples countHeapCalls(bool secondBackEnd, Effort effort) {
    test::App app({.launch = false});
    audio::setDeviceOptions({.kind = audio::DeviceKind::Silent});
    app.launch();
    if (secondBackEnd)
        VLAudioEngine::current()->changeImplementation(std::make_unique<VLCricketEngine>(), true);
    app.goToPads();
    playTake(app, 0, 0.5);

    std::optional<test::HeapWatch> watch;
    int calls = 0;
    bool sounded = false;
    {
        // The watch is made inside the callback, and so on the thread that delivers the blocks;
        // the first block only starts the count. `calls` holds the running total, not a sum over
        // blocks, and is read after this scope has ended the tap.
        const BlockTap tap([&](std::span<const float> block) {
            if (!watch)
                watch.emplace();
            calls = watch->calls();
            sounded = sounded || block.front() != 0;
        });
        for (int take = 1; take <= effort.pick(12, 1); ++take)
            playTake(app, take, effort.pick(5, 1));
    }
    // A count of zero would mean nothing if no pad had played.
    require(sounded, "the pads made no sound");
    return {static_cast<double>(calls)};
}

/// The seconds that a block takes with every voice sounding.
double timeBlock(juce::Synthesiser& sampler) {
    // Together the blocks must be shorter than the test sound, or voices end midway: at 48 kHz,
    // 1000 blocks of 128 frames take 2.67 s of its 3 s, but blocks of 256 would need 5.33 s.
    constexpr int Blocks = 1000;
    const audio::DeviceOptions device;
    juce::AudioBuffer<float> block(2, device.blockSize);
    const juce::MidiBuffer noMessages;
    sampler.setCurrentPlaybackSampleRate(device.sampleRate);
    sampler.allNotesOff(0, false);
    for (int note = 0; note < VLSampler::VoiceCount; ++note)
        sampler.noteOn(1, note, 1);

    const double seconds = timeOf(threadTime, [&] {
        for (int count = 0; count < Blocks; ++count) {
            // Rendering adds to what the buffer holds, so without this the blocks would pile up.
            block.clear();
            sampler.renderNextBlock(block, noMessages, 0, device.blockSize);
        }
    });
    // A voice that ended early would make the blocks cheaper and the figure too low.
    for (int voice = 0; voice < VLSampler::VoiceCount; ++voice)
        require(sampler.getVoice(voice)->isVoiceActive(), "a voice fell silent");
    require(block.getMagnitude(0, device.blockSize) > 0, "the mix is silent");
    return seconds / Blocks;
}

Samples compareSamplers(int runs) {
    constexpr double Seconds = 3;
    const test::Engine engine;
    const auto reader = VLJuceHelper::createReaderFor(noisyTone(Seconds).write(engine.path("sound.wav")));
    VLSampler ours;
    juce::Synthesiser stock;
    for (int note = 0; note < VLSampler::VoiceCount; ++note) {
        ours.addSound(new VLSamplerSound(*reader, note, 1));
        // Each note is its own root, so it plays at the recorded pitch, and each sound answers to
        // one note alone.
        stock.addSound(new juce::SamplerSound({}, *reader, juce::BigInteger().setBit(note), note, 0, 0, Seconds));
        stock.addVoice(new juce::SamplerVoice);
    }

    Samples ratios;
    for (int run = 0; run < runs; ++run)
        ratios.push_back(timeBlock(ours) / timeBlock(stock));
    explain("mix_block_us", timeBlock(ours) * 1e6);
    return ratios;
}

Samples compareKitOpening(Effort effort) {
    test::App app;
    app.goToPads();
    const auto kit = installKit(app, noisyTone(effort.pick(120, 12) / static_cast<double>(pads::PadCount)), ".ogg");

    Samples times;
    Samples ratios;
    for (int run = 0; run < effort.pick(9, 1); ++run) {
        // Another kit goes in first, so that the timed call has a real change to make.
        openKit(app, shippedKit(0));
        times.push_back(timeOf(wallTime, [&] { openKit(app, kit); }));
        require(std::ssize(kit->pads) == pads::PadCount, "the kit lacks pads");
        ratios.push_back(times.back() / timeOf(wallTime, [&] { decodeSerially(*kit); }));
    }
    explain("kit_open_ms", median(times) * 1000);
    return ratios;
}

} // namespace

void audioThreadAllocations(Effort effort) {
    Child first([&] { return countHeapCalls(false, effort); });
    Child second([&] { return countHeapCalls(true, effort); });
    report("audio_thread_allocations", first.result().at(0) + second.result().at(0));
}

void mixing(Effort effort) {
    report("mix_vs_stock_sampler", median(Child([&] { return compareSamplers(effort.pick(31, 1)); }).result()));
}

void kitOpening(Effort effort) {
    report("kit_open_vs_serial_decode", median(Child([&] { return compareKitOpening(effort); }).result()));
}

} // namespace bench
