#pragma once

#include "engine/Image.h"

namespace engine {

/// Draws the running scene at the view's frame size, with real GL but no display, and returns the pixels. For tests and
/// tools, in a process that opens no `Window`. Throws `std::runtime_error` when no GL context can be had.
Image renderOffscreen();

} // namespace engine
