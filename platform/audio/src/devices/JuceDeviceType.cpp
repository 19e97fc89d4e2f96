/*
 * Offers the program's own `Connection` to JUCE as a device type with a single device, so that
 * JUCE's device handling can drive it. Opening the device makes a connection, starting it installs
 * a callback that runs JUCE's callback and then `afterBlock`, and stopping or closing undoes these
 * in reverse order. Rates, block sizes and channels are reported from the connection while there
 * is one, and from the device options before that.
 */
#include "audio/JuceDeviceType.h"

#include "audio/Device.h"
#include "devices/ChannelMask.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace audio {
namespace {

constexpr const char* TypeName = "Korvo";
constexpr const char* DeviceName = "Default";

class JuceDevice final : public juce::AudioIODevice {
public:
    explicit JuceDevice(BlockCallback afterBlock)
        : AudioIODevice(DeviceName, TypeName), afterBlock_(std::move(afterBlock)) {}
    ~JuceDevice() override { close(); }

    // Only the number of channels counts; the rate and block size asked for are ignored in favour
    // of the device options. The empty string is JUCE's sign of success.
    juce::String open(const juce::BigInteger& inputs, const juce::BigInteger& outputs, double, int) override {
        close();
        connection_ = Connection::open(inputs.countNumberOfSetBits(), outputs.countNumberOfSetBits());
        return {};
    }

    void close() override {
        // Comes before the reset, because `stop` still uses the connection.
        stop();
        connection_.reset();
    }

    void start(juce::AudioIODeviceCallback* callback) override {
        stop();
        if (!connection_ || !callback)
            return;
        callback_ = callback;
        // JUCE expects this call before the first block, so the connection gets its callback only
        // afterwards.
        callback->audioDeviceAboutToStart(this);
        connection_->start(
            [this, callback](const float** inputs, int inputCount, float** outputs, int outputCount, int frames) {
                callback->audioDeviceIOCallbackWithContext(inputs, inputCount, outputs, outputCount, frames, {});
                // Runs on the same thread and on the same buffers, so it sees the output that
                // JUCE's callback has just written.
                afterBlock_(inputs, inputCount, outputs, outputCount, frames);
            });
    }

    void stop() override {
        if (!callback_)
            return;
        // The connection lets go of the callback before JUCE hears that the device stopped.
        // `callback_` is cleared before that call, so a `stop` made from inside it returns at
        // once.
        connection_->stop();
        std::exchange(callback_, nullptr)->audioDeviceStopped();
    }

    bool isOpen() override { return connection_ != nullptr; }
    bool isPlaying() override { return callback_ != nullptr; }
    juce::String getLastError() override { return {}; }

    juce::StringArray getInputChannelNames() override { return {"Microphone"}; }
    juce::StringArray getOutputChannelNames() override { return {"Left", "Right"}; }
    juce::BigInteger getActiveInputChannels() const override { return firstChannels(format().inputs); }
    juce::BigInteger getActiveOutputChannels() const override { return firstChannels(format().outputs); }

    juce::Array<double> getAvailableSampleRates() override { return {format().sampleRate}; }
    double getCurrentSampleRate() override { return format().sampleRate; }
    juce::Array<int> getAvailableBufferSizes() override { return {format().blockSize}; }
    int getDefaultBufferSize() override { return format().blockSize; }
    int getCurrentBufferSizeSamples() override { return format().blockSize; }
    int getCurrentBitDepth() override { return 32; }
    int getInputLatencyInSamples() override { return format().blockSize; }
    int getOutputLatencyInSamples() override {
        // Measured anew on each call: 0.04 s queued at 48000 Hz is 1920 frames. A closed device
        // answers with one block.
        return connection_ ? static_cast<int>(connection_->queuedSeconds() * format().sampleRate) : format().blockSize;
    }

    Connection* connection() const { return connection_.get(); }

private:
    Connection::Format format() const {
        return connection_ ? connection_->format()
                           : Connection::Format{deviceOptions().sampleRate, deviceOptions().blockSize};
    }

    BlockCallback afterBlock_;
    juce::AudioIODeviceCallback* callback_ = nullptr;
    std::unique_ptr<Connection> connection_;
};

class JuceDeviceType final : public juce::AudioIODeviceType {
public:
    explicit JuceDeviceType(BlockCallback afterBlock)
        : AudioIODeviceType(TypeName), afterBlock_(std::move(afterBlock)) {}

    void scanForDevices() override {}
    juce::StringArray getDeviceNames(bool) const override { return {DeviceName}; }
    int getDefaultDeviceIndex(bool) const override { return 0; }
    int getIndexOfDevice(juce::AudioIODevice* device, bool) const override { return device ? 0 : -1; }
    bool hasSeparateInputsAndOutputs() const override { return true; }
    juce::AudioIODevice* createDevice(const juce::String&, const juce::String&) override {
        // Each device gets its own copy of `afterBlock_`, and the caller owns the device, as
        // JUCE's interface has it.
        return new JuceDevice(afterBlock_);
    }

private:
    BlockCallback afterBlock_;
};

} // namespace

std::unique_ptr<juce::AudioIODeviceType> createJuceDeviceType(BlockCallback afterBlock) {
    return std::make_unique<JuceDeviceType>(std::move(afterBlock));
}

Connection* connectionOf(juce::AudioIODevice* device) {
    // The cast gives null for a null pointer and for another type's device. The connection found
    // belongs to the device and goes when that is closed or opened again.
    const auto* ours = dynamic_cast<JuceDevice*>(device);
    return ours ? ours->connection() : nullptr;
}

} // namespace audio
