/*
 * Opens audio connections without real sound hardware: first with every sound server out of reach,
 * then on a device that the test steps by hand. Both tests set the device options before opening,
 * then look at the blocks the render callback gets or fills.
 */
#include "audio/Connection.h"

#include "audio/Device.h"
#include "audio/SteppedDevice.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <future>

namespace {

TEST(Connection, WithNoSoundCardASilentDeviceKeepsTimeAndOneLineSaysWhy) {
    // These point the sound libraries at nothing, and are set before JUCE starts so that they are
    // in place when it looks for devices.
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    setenv("JACK_DEFAULT_SERVER", "no-such-server", 1);
    setenv("PULSE_SERVER", "unix:/nonexistent/sound-server", 1);
    setenv("PIPEWIRE_RUNTIME_DIR", "/nonexistent", 1);
    const juce::ScopedJuceInitialiser_GUI juce;
    audio::setDeviceOptions({.blockSize = 64});

    testing::internal::CaptureStderr();
    audio::Connection::open(0, 2);
    const auto connection = audio::Connection::open(1, 2);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, testing::StartsWith("korvo: no sound, because "));
    // Two connections were opened, yet the reason is printed once.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;

    std::promise<void> tenthBlock;
    connection->start([&tenthBlock, blocks = 0](const float**, int inputs, float**, int outputs, int frames) mutable {
        EXPECT_EQ(std::tuple(inputs, outputs, frames), std::tuple(1, 2, 64));
        // Exactly the tenth, because a promise throws when it is set twice.
        if (++blocks == 10)
            tenthBlock.set_value();
    });
    EXPECT_EQ(tenthBlock.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // The callback refers to tenthBlock, which is destroyed before the connection, so rendering
    // has to end here.
    connection->stop();
}

TEST(Connection, TheSteppedDevicePassesItsInputAndIsSilentOnceClosed) {
    audio::setDeviceOptions({.kind = audio::DeviceKind::Stepped, .blockSize = 16, .sampleRate = 16000});
    auto connection = audio::Connection::open(1, 2);
    connection->start([](const float** inputs, int, float** outputs, int, int frames) {
        std::copy_n(inputs[0], frames, outputs[0]);
    });
    audio::SteppedDevice::feedInput(std::vector(10, 0.5f));

    std::array<float, 16> left;
    std::array<float, 16> right;
    EXPECT_TRUE(audio::SteppedDevice::step(left.data(), right.data()));
    EXPECT_EQ(left[9], 0.5f);
    EXPECT_EQ(left[10], 0);
    // One block of 16 frames at 16000 Hz lasts 0.001 s.
    EXPECT_DOUBLE_EQ(audio::deviceTime(), 0.001);

    connection.reset();
    EXPECT_FALSE(audio::SteppedDevice::step(left.data(), right.data()));
    // The buffer still held 0.5 from the step before, so the zeros were written by this one.
    EXPECT_THAT(left, testing::Each(0));
}

} // namespace
