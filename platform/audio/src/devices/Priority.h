#pragma once

#include <sched.h>

namespace audio {

/// Lets the calling thread run ahead of ordinary ones, so that a busy rasteriser does not make its blocks late. Nothing
/// changes where the user may not have real-time threads, or a sound server has already seen to it.
inline void askForRealTimePriority() {
    // Below the sound servers, which this thread feeds.
    const sched_param lowest{.sched_priority = 1};
    if (sched_getscheduler(0) == SCHED_OTHER)
        sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &lowest);
}

} // namespace audio
