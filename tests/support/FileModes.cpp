#include "support/FileModes.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

namespace test {
namespace {

__user_cap_header_struct header() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

HeldToFileModes::HeldToFileModes() {
    auto head = header();
    syscall(SYS_capget, &head, before_);
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(before_), std::end(before_), std::begin(held));
    // Only this thread's effective set changes, so the permitted one gives them back afterwards.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        held[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    syscall(SYS_capset, &head, held);
}

HeldToFileModes::~HeldToFileModes() {
    auto head = header();
    syscall(SYS_capset, &head, before_);
}

} // namespace test
