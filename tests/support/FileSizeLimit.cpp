/*
 * Sets the soft file size limit with SIGXFSZ ignored, as that signal would by default end the
 * process.
 */
#include "support/FileSizeLimit.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

namespace test {

void limitFileSize(std::uintmax_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit caps the request, so the default argument lifts the soft limit as far as it
    // goes.
    limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace test
