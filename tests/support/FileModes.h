#pragma once

#include <linux/capability.h>

namespace test {

/// While it lives, the calling thread is held to the modes of files and folders as an ordinary user is, even when the
/// tests run as root.
class HeldToFileModes {
public:
    HeldToFileModes();
    ~HeldToFileModes();
    HeldToFileModes(const HeldToFileModes&) = delete;
    HeldToFileModes& operator=(const HeldToFileModes&) = delete;

private:
    __user_cap_data_struct before_[_LINUX_CAPABILITY_U32S_3] = {};
};

} // namespace test
