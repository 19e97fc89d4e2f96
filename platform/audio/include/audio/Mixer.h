#pragma once

#include "audio/OutputFade.h"
#include "audio/Sound.h"
#include "audio/Stream.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

class Connection;
class Streamer;

/// The audio kit: mixes `Sound`s into the stereo output of the platform's device. Its render thread allocates
/// nothing, frees nothing and reads no file. Engine thread only.
class Mixer {
public:
    static constexpr int Channels = 2;

    /// Sees each mixed block, interleaved, on the render thread.
    using RenderCallback = std::function<void(const float* samples, int frames, int channels)>;
    using StreamFactory = std::function<std::unique_ptr<Stream>(const std::string& path)>;

    static Mixer& shared();

    /// Opens the device, or lets it play again, and fades the output in. Playing sounds go on from where `suspend`
    /// left them. Never waits for a sound server.
    void resume();
    /// Fades the output out and returns: the device closes once the fade has been played, as
    /// `Connection::closeOnceFaded` has it. The stepped device stays open and silent; the sounds keep their places
    /// there too.
    void suspend();
    /// Fades out, waits a moment for the fade to be played, closes the device, ends the streaming thread and forgets
    /// the callback and the factory.
    void shutDown();
    /// Whether the device is open and not suspended.
    bool isRunning() const { return connection_ && !fade_.isFadingOut(); }
    /// Deletes the destroyed sounds that are no longer in use. Call it every frame.
    void update();

    /// Of the device as it was last opened.
    int getSampleRate() const { return sampleRate_; }

    void setRenderCallback(RenderCallback callback);
    void setStreamFactory(StreamFactory factory);
    /// The streaming thread opens the file; when it cannot, the sound is never ready. Null without a factory.
    SoundPtr<> createStreamSound(const std::string& path);

private:
    friend class Sound;

    static constexpr std::size_t QueueSize = 1024;
    /// What the end of the process gives a fade to be played.
    static constexpr std::chrono::milliseconds LongestClose{400};
    static constexpr std::size_t ScratchSize = 8192;

    Mixer();
    ~Mixer();

    void post(const Sound::Command& command);
    void retire(Sound* sound);
    /// Closes the device at once.
    void close();
    /// Whether nothing renders: there is no device, or it has closed after a `suspend`.
    bool isClosed() const;
    /// Stands in for a render thread that is not running.
    void flushCommands();

    // With `renderLock_` held.
    void applyCommands();
    void unlinkStoppedSounds();
    void render(float** outputs, int outputCount, int frames);

    std::unique_ptr<Connection> connection_;
    OutputFade fade_;
    int sampleRate_ = 0;
    StreamFactory streamFactory_;
    std::unique_ptr<Streamer> streamer_;
    std::vector<Sound*> retired_;

    std::array<Sound::Command, QueueSize> queue_{};
    std::atomic<std::size_t> commandsPosted_ = 0;
    std::atomic<std::size_t> commandsApplied_ = 0;

    /// The render thread holds it for each block. Playing a sound does not take it.
    std::mutex renderLock_;
    RenderCallback renderCallback_;
    Sound* firstPlaying_ = nullptr;
    std::vector<float> mix_;
    std::array<float, ScratchSize> scratch_{};
};

} // namespace audio
