#pragma once

#include <string>

namespace engine {

/// Shows `message` in a window of its own, titled `title`, and returns once the user closes it: with its button,
/// Return, Escape or the window's own close. It needs only a display and a font, so it serves a program that could not
/// start, before or after a `Window` was open: it draws itself, needing neither an X server's core fonts nor, on X, GL.
/// A line break in `message` starts a new line, and a long line wraps. Where it cannot be drawn, SDL's own message box
/// is tried.
///
/// Returns empty once shown, and otherwise why it could not be: with no display, with one that shows nobody (such as
/// SDL's offscreen driver), or with neither window. Call it on the thread that opened any `Window`, with none open.
std::string showMessageWindow(const std::string& title, const std::string& message);

} // namespace engine
