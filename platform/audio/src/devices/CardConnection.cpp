/*
 * Opens a sound card through JUCE and presents it as a `Connection`. `openSoundCard` tries JACK
 * and then, where allowed, ALSA; for each it scans, opens the default devices and, if that fails
 * with a microphone, tries once more without one. The first device that opens moves into a
 * `CardConnection`, which starts it at once and passes each of its blocks to `render`. The last
 * error is kept for the reason given when nothing opened.
 */
#include "devices/CardConnection.h"

#include "devices/ChannelMask.h"
#include "devices/Priority.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <dlfcn.h>

#include <utility>

namespace juce {
// What JUCE's own plug-in wrappers call to run its messages inside somebody else's main loop.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

namespace audio {
namespace {

using DeviceType = std::unique_ptr<juce::AudioIODeviceType>;

class CardConnection final : public Connection, private juce::AudioIODeviceCallback {
public:
    // The format is read back from the opened device, which may have settled on another rate or
    // block size than was wanted. The base is initialised before the members, so `device` is still
    // whole when it is read here.
    CardConnection(DeviceType type, std::unique_ptr<juce::AudioIODevice> device)
        : Connection({device->getCurrentSampleRate(), device->getCurrentBufferSizeSamples(),
                      device->getActiveInputChannels().countNumberOfSetBits(),
                      device->getActiveOutputChannels().countNumberOfSetBits()}),
          type_(std::move(type)),
          device_(std::move(device)) {
        // Started last, because blocks may arrive on the device's thread as soon as this is
        // called.
        device_->start(this);
    }

    // Closes the device while the members and the base that its callback uses still exist.
    ~CardConnection() override { device_->close(); }

    double queuedSeconds() const override {
        // One block is added to the device's latency: 512 frames of latency and blocks of 256 at
        // 48000 Hz make 16 ms.
        return (device_->getOutputLatencyInSamples() + format().blockSize) / format().sampleRate;
    }

private:
    void audioDeviceIOCallbackWithContext(const float* const* inputs, int inputCount, float* const* outputs,
                                          int outputCount, int frames,
                                          const juce::AudioIODeviceCallbackContext&) override {
        // The priority belongs to the calling thread, so it has to be asked for from inside the
        // callback; the flag keeps that to the first block.
        if (!std::exchange(askedForPriority_, true))
            askForRealTimePriority();
        const juce::ScopedNoDenormals noDenormals;
        render(const_cast<const float**>(inputs), inputCount, const_cast<float**>(outputs), outputCount, frames);
    }
    void audioDeviceAboutToStart(juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

    bool askedForPriority_ = false;
    /// Outlives the device, which calls back into it. ALSA's also keeps that library quiet while it lives.
    DeviceType type_;
    std::unique_ptr<juce::AudioIODevice> device_;
};

/// Its client library prints several lines when it finds no server.
void silenceJack() {
    // The handle is never closed, so the handlers set below stay in force for the library's later
    // users in this process.
    static void* const library = dlopen("libjack.so.0", RTLD_LAZY);
    if (!library)
        return;
    using Setter = void (*)(void (*)(const char*));
    for (const char* name : {"jack_set_error_function", "jack_set_info_function"}) {
        if (const auto set = reinterpret_cast<Setter>(dlsym(library, name)))
            set([](const char*) {});
    }
}

juce::String defaultDeviceName(const juce::AudioIODeviceType& type, bool input) {
    const juce::StringArray names = type.getDeviceNames(input);
    // JACK lists every client, and "system" is the hardware.
    return names.contains("system") ? "system" : names[type.getDefaultDeviceIndex(input)];
}

double closestSampleRate(juce::AudioIODevice& device, double wanted) {
    const auto rates = device.getAvailableSampleRates();
    // Where 48000 is wanted and 44100 and 96000 are offered, the distances are 3900 and 48000, so
    // 44100 is taken. A device that lists no rates is asked for the wanted one.
    const auto closest = std::min_element(rates.begin(), rates.end(), [wanted](double a, double b) {
        return std::abs(a - wanted) < std::abs(b - wanted);
    });
    return closest != rates.end() ? *closest : wanted;
}

std::unique_ptr<juce::AudioIODevice> openDevice(juce::AudioIODeviceType& type, const Connection::Format& wanted,
                                                juce::String& error) {
    const juce::String input = wanted.inputs > 0 ? defaultDeviceName(type, true) : juce::String();
    std::unique_ptr<juce::AudioIODevice> device(type.createDevice(defaultDeviceName(type, false), input));
    if (!device) {
        error = "there is none";
        return nullptr;
    }
    error = device->open(firstChannels(input.isEmpty() ? 0 : wanted.inputs), firstChannels(wanted.outputs),
                         closestSampleRate(*device, wanted.sampleRate), wanted.blockSize);
    // Opened off the message thread, the JACK device learns of its connected ports through a message.
    while (error.isEmpty() && juce::dispatchNextMessageOnSystemQueue(true)) {
    }
    if (error.isEmpty() && device->getActiveOutputChannels().isZero())
        error = "it has no output";
    return error.isEmpty() ? std::move(device) : nullptr;
}

} // namespace

std::unique_ptr<Connection> openSoundCard(const Connection::Format& wanted, std::string& reason, bool alsa) {
    // Creates JUCE's message manager if there is none yet, before any device can post the messages
    // that `openDevice` dispatches.
    juce::MessageManager::getInstance();
    silenceJack();
    juce::String error;
    for (const auto createType : {&juce::AudioIODeviceType::createAudioIODeviceType_JACK,
                                  &juce::AudioIODeviceType::createAudioIODeviceType_ALSA}) {
        if (!alsa && createType == &juce::AudioIODeviceType::createAudioIODeviceType_ALSA)
            break;
        DeviceType type(createType());
        type->scanForDevices();
        auto device = openDevice(*type, wanted, error);
        if (!device && wanted.inputs > 0)
            device = openDevice(*type, {wanted.sampleRate, wanted.blockSize, 0, wanted.outputs}, error);
        if (device)
            return std::make_unique<CardConnection>(std::move(type), std::move(device));
    }
    reason = alsa ? "the default sound device did not open (" + error.toStdString() + ")" : "no JACK server runs";
    return nullptr;
}

} // namespace audio
