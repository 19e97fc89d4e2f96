#pragma once

#include "audio/SoundSource.h"
#include "audio/Stream.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace audio {

class StreamSource;

/// The streaming thread: it opens each stream and keeps its ring full.
class Streamer {
public:
    Streamer();
    ~Streamer();

    /// A source over `stream`, fed for as long as it lives.
    std::shared_ptr<SoundSource> add(std::unique_ptr<Stream> stream);

private:
    void run();

    std::mutex mutex_;
    const std::shared_ptr<std::condition_variable> wake_ = std::make_shared<std::condition_variable>();
    std::vector<std::weak_ptr<StreamSource>> sources_;
    bool closing_ = false;
    std::thread thread_;
};

} // namespace audio
