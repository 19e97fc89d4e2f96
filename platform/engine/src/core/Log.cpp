#include "engine/Log.h"

#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
LogSink currentSink;

} // namespace

void logWarning(const std::string& message) {
    std::unique_lock lock(mutex);
    const LogSink sink = currentSink;
    lock.unlock();
    if (sink)
        sink(message);
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

} // namespace engine
