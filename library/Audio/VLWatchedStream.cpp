#include "Audio/VLWatchedStream.h"

#include <algorithm>
#include <cerrno>

template <typename Call>
bool VLWatchedStream::watch(Call call, bool flushes) {
    if (error_ != 0)
        return false;
    errno = 0;
    if (!call() || !file_.getStatus().wasOk()) {
        // A write that stores only part of its bytes sets no errno: the disk had room for no more.
        error_ = errno != 0 ? errno : ENOSPC;
        return false;
    }
    // Flushing and seeking write out the buffer without saying whether all of it went.
    if (flushes && file_.getFile().getSize() < end_) {
        error_ = ENOSPC;
        return false;
    }
    end_ = std::max(end_, file_.getPosition());
    return true;
}

void VLWatchedStream::flush() {
    watch(
        [this] {
            file_.flush();
            return true;
        },
        true);
}

bool VLWatchedStream::setPosition(juce::int64 position) {
    return watch([&] { return file_.setPosition(position); }, true);
}

bool VLWatchedStream::write(const void* bytes, std::size_t count) {
    return watch([&] { return file_.write(bytes, count); }, false);
}
