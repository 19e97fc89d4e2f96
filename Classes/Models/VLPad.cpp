/*
 * Maps a pad's colour to the RGBA value that it is drawn in.
 */
#include "Models/VLPad.h"

engine::Color4F VLPad::getColor4F(Color color) {
    // Float parameters avoid integer division: 41 / 255 gives about 0.16, not 0.
    const auto opaque = [](float r, float g, float b) { return engine::Color4F{r / 255, g / 255, b / 255, 1}; };
    switch (color) {
    case Color::Blue: return opaque(41, 205, 247);
    case Color::Green: return opaque(13, 214, 0);
    case Color::Pink: return opaque(255, 126, 209);
    case Color::Orange: return opaque(240, 140, 0);
    default: return {0, 0, 0, 0};
    }
}
