/*
 * Passes lines from one speaking thread to one writing thread through a ring of slots: a slot is
 * filled before `said_` moves on and is free again only once `written_` has passed it, so neither
 * side needs a lock.
 */
#include "devices/ConsoleLines.h"

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace audio {

ConsoleLines::ConsoleLines() : thread_([this] { run(); }) {}

ConsoleLines::~ConsoleLines() {
    closing_ = true;
    waiting_.release();
    thread_.join();
}

void ConsoleLines::say(const char* format, ...) {
    const std::size_t said = said_;
    if (said - written_ == Waiting)
        return;
    std::array<char, LineSize>& line = lines_[said % Waiting];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    if (length <= 0)
        return;
    // `vsnprintf` returns the length it wanted, not what fitted: a line of 300 characters is cut
    // to 255, without the closing zero.
    lengths_[said % Waiting] = std::min(static_cast<std::size_t>(length), line.size() - 1);
    said_ = said + 1;
    waiting_.release();
}

void ConsoleLines::run() {
    for (;;) {
        waiting_.acquire();
        for (std::size_t written = written_; written != said_; written_ = ++written) {
            // A console that takes nothing loses the line.
            [[maybe_unused]] const auto done =
                ::write(STDERR_FILENO, lines_[written % Waiting].data(), lengths_[written % Waiting]);
        }
        if (closing_ && written_ == said_)
            return;
    }
}

} // namespace audio
