#pragma once

#include <cstdint>
#include <limits>

namespace test {

/// From now on no file of this process grows beyond `bytes`: a write past that stores what fits, and the next fails
/// with EFBIG, as on a full disk.
void limitFileSize(std::uintmax_t bytes = std::numeric_limits<std::uintmax_t>::max());

} // namespace test
