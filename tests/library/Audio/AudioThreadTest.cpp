/*
 * Checks on both back-ends that rendering makes no heap calls while sounds are loaded, played,
 * stopped and unloaded around it. The render lambda steps the device under a watch and adds up the
 * calls it sees; loading happens between those steps and is not counted. A last render under a
 * watch of its own proves that the watch can count at all.
 */
#include "AudioTest.h"

#include "Audio/VLMicRecorder.h"
#include "Audio/VLOutputRecorder.h"
#include "support/HeapWatch.h"

#include "audio/SteppedDevice.h"

namespace {

using AudioThread = BackEndTest;
ON_BOTH_BACK_ENDS(AudioThread);

TEST_P(AudioThread, NeitherAllocatesNorFreesWhileDrummingRecordingChangingKitsAndPausing) {
    int heapCalls = 0;
    const auto render = [&](int blocks) {
        float left[128];
        float right[128];
        // Lives just for the steps, and is built after the two arrays, which hold one block of the
        // fixture's default 128 frames.
        const test::HeapWatch watch;
        for (int block = 0; block < blocks; ++block)
            audio::SteppedDevice::step(left, right);
        heapCalls += watch.calls();
    };

    VLSynthesizer synth;
    render(1);
    // What the very first block allocates is left out of the count.
    heapCalls = 0;

    VLOutputRecorder recorder;
    ASSERT_TRUE(recorder.startCapturing(app.path("take.flac"), VLAudioFormat::FLAC));
    for (int kit = 0; kit < 3; ++kit) {
        std::vector<VLSynthItem*> pads;
        for (int number = 0; number < 20; ++number)
            pads.push_back(pad(synth, Clip::tone(200 + number, 0.2, 44100, 2, 0.02f), number % 5 == 0));
        const auto memory = memoryPlayer(Clip::tone(300, 0.5, 22050));
        const auto streamed = streamedPlayer(Clip::tone(400, 0.5, 96000));
        memory->play();
        streamed->play();
        for (VLSynthItem* pressed : pads) {
            synth.play(pressed);
            render(1);
        }
        memory->setSpeed(8);
        streamed->stop();
        synth.unloadAllSounds();
        render(50);
        audioEngine.pause();
        render(4);
        audioEngine.resume();
        render(50);
    }

    audioEngine.setInputChannels(1);
    VLMicRecorder microphone(&audioEngine);
    microphone.startCapturing(app.path("voice.ogg"), VLAudioFormat::OGG);
    render(10);
    // Covers the three kits, their pauses and the recording from the microphone.
    EXPECT_EQ(heapCalls, 0);

    const test::HeapWatch watch;
    device.render(128);
    EXPECT_GT(watch.calls(), 0) << "the watch itself must work";
}

} // namespace
