#pragma once

#include <atomic>

struct SDL_Window;

namespace engine {

/// Left to itself, Xlib ends the program at once when the connection to the X server breaks (a logout, or the server
/// killed), skipping everything that would save. Watched, the loss only sets `lost`, on whichever thread met it, and
/// every later call on the dead connection returns at once, so that the program can end as it does when asked to.
/// Does nothing for a window that is not on X.
void watchForDisplayLoss(SDL_Window* window, std::atomic<bool>& lost);

} // namespace engine
