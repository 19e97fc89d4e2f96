/*
 * Runs one thread that keeps the rings of all stream sounds filled. It holds the sources weakly,
 * so a source leaves the list once nobody else owns it, and it sleeps only when no ring took a
 * chunk.
 */
#include "mixer/Streamer.h"

#include "mixer/StreamSource.h"

#include <chrono>

namespace audio {
namespace {

/// Well within what a ring holds. It also bounds the delay when a wake-up, sent without the lock, is missed.
constexpr auto TopUpInterval = std::chrono::milliseconds(20);

} // namespace

Streamer::Streamer() : thread_([this] { run(); }) {}

Streamer::~Streamer() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_->notify_one();
    thread_.join();
}

std::shared_ptr<SoundSource> Streamer::add(std::unique_ptr<Stream> stream) {
    auto source = std::make_shared<StreamSource>(std::move(stream), wake_);
    const std::lock_guard lock(mutex_);
    sources_.push_back(source);
    wake_->notify_one();
    return source;
}

void Streamer::run() {
    std::unique_lock lock(mutex_);
    while (!closing_) {
        std::erase_if(sources_, [](const auto& source) { return source.expired(); });
        if (sources_.empty()) {
            // No timeout is needed, as both add() and the destructor change what is checked here
            // under the mutex.
            wake_->wait(lock);
            continue;
        }
        // Files are read from a copy of the list without the lock, so add() does not wait for
        // them.
        const auto sources = sources_;
        lock.unlock();
        bool busy = false;
        for (const auto& weak : sources) {
            if (const auto source = weak.lock())
                busy |= source->fill();
        }
        lock.lock();
        // A different size means a source was added meanwhile, whose wake-up found nobody waiting.
        if (!busy && sources_.size() == sources.size())
            wake_->wait_for(lock, TopUpInterval);
    }
}

} // namespace audio
