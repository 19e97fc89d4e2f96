/*
 * Launches the library for a test and collects its console lines under a mutex, so they can be
 * read while other threads write.
 */
#include "support/Platform.h"

#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "java/JavaSide.h"

namespace test {

Platform::Platform() {
    java::launch();
    VLCocosThread::initialize();
    VLDebug::setConsole([this](const std::string& line) {
        const std::lock_guard lock(mutex_);
        log_.push_back(line);
    });
}

Platform::~Platform() {
    // The hook captures `this`, so it must go before the log does.
    VLDebug::setConsole({});
}

std::vector<std::string> Platform::log() const {
    const std::lock_guard lock(mutex_);
    return log_;
}

} // namespace test
