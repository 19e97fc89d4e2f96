/*
 * Paints covers and synthesises the interface's sounds from formulas. For a cover, paintCover asks
 * shade how light or dark each pixel is; shade works from distances to shapes, which coverage
 * turns into soft edges. The result is blended over a diagonal gradient and goes to encodePng. For
 * the sounds, ping makes one note, run places several in time, and the encoders turn them into
 * files.
 */
#include "Artwork.h"

#include "Formats.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kitbuilder {
namespace {

constexpr std::size_t CoverSide = 480;
constexpr double Tau = 2 * std::numbers::pi;

/// How much of a pixel a shape covers, from its distance to the shape's edge (negative inside).
double coverage(double distance) {
    // Fades over one pixel: an edge through the centre gives 0.5, and half a pixel outside, 1/960,
    // gives 0.
    return std::clamp(0.5 - distance * CoverSide, 0.0, 1.0);
}

/// The distance to stripes that repeat along `position`.
double stripes(double position, double period, double width) {
    // remainder runs from minus to plus half a period, so a stripe is centred on each multiple of
    // the period.
    return std::abs(std::remainder(position, period)) - width / 2;
}

/// From -1 (black) to 1 (white), at a point of the unit square.
double shade(Cover::Motif motif, double x, double y) {
    switch (motif) {
    case Cover::Motif::Sun:
        // The larger of two distances describes where both shapes overlap: here stripes that
        // thicken with y, cut off above 0.53.
        return 0.45 * coverage(std::hypot(x - 0.5, y - 0.46) - 0.31) -
               0.5 * coverage(std::max(stripes(y, 0.08, (y - 0.45) * 0.08), 0.53 - y));
    case Cover::Motif::Rings: return -0.3 * coverage(stripes(std::hypot(x - 0.7, y - 0.3), 0.13, 0.06));
    case Cover::Motif::Bars: {
        const double column = std::floor(x * 8);
        const double top = 0.52 + 0.24 * std::sin(column * 1.9) + 0.08 * std::sin(column * 4.3);
        // Below a bar's top just the sideways distance counts, above it the distance to the top's
        // centre, which rounds the end.
        return -0.35 * coverage(std::hypot(x - (column + 0.5) / 8, std::max(0.0, top - y)) - 0.042);
    }
    case Cover::Motif::Waves: {
        const double depth = y + 0.035 * std::sin(x * Tau * 1.5);
        return 0.5 * coverage(std::hypot(x - 0.72, y - 0.22) - 0.1) -
               0.33 * coverage(std::max(stripes(depth, 0.12, 0.055), 0.42 - depth));
    }
    case Cover::Motif::Dots:
        // Dots grow from nothing at the top right, where y - x is -1, to a radius of 0.056 at the
        // bottom left.
        return 0.4 * coverage(std::hypot(std::remainder(x, 0.125), std::remainder(y, 0.125)) - 0.028 * (1 + y - x));
    }
    return 0;
}

Sound ping(double hertz, double decaySeconds, double level) {
    constexpr double AttackSeconds = 0.001;
    constexpr double DecaysUntilSilent = 7;
    Sound sound;
    // After seven decay times the level is down to about a thousandth, so stopping there makes no
    // audible step.
    for (std::size_t i = 0; i < Sound::framesIn(decaySeconds * DecaysUntilSilent); ++i) {
        const double time = static_cast<double>(i) / Sound::Rate;
        const double wave = std::sin(Tau * hertz * time) + 0.25 * std::sin(2 * Tau * hertz * time);
        const auto sample =
            static_cast<float>(level * wave * std::min(1.0, time / AttackSeconds) * std::exp(-time / decaySeconds));
        sound.frames.push_back({sample, sample});
    }
    return sound;
}

/// Notes one after another, in semitones from middle C.
Sound run(const std::vector<int>& notes, double secondsApart) {
    constexpr double MiddleC = 261.63;
    Sound sound;
    // Twelve semitones double the pitch. A note lasts 0.56 seconds, longer than the gaps used
    // below, so neighbours overlap.
    for (std::size_t i = 0; i < notes.size(); ++i)
        sound.add(ping(MiddleC * std::exp2(notes[i] / 12.0), 0.08, 0.13),
                  Sound::framesIn(secondsApart * static_cast<double>(i)));
    return sound;
}

} // namespace

std::string paintCover(const Cover& cover) {
    std::vector<Rgb> pixels(CoverSide * CoverSide);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::size_t row = i / CoverSide;
        const double x = (static_cast<double>(i % CoverSide) + 0.5) / CoverSide;
        const double y = (static_cast<double>(row) + 0.5) / CoverSide;
        const double light = shade(cover.motif, x, y);
        for (std::size_t channel = 0; channel < pixels[i].size(); ++channel) {
            const double ground = std::lerp(cover.from[channel], cover.to[channel], (x + y) / 2);
            // Positive light moves the ground towards white, negative towards black: -0.3 on a
            // ground of 100 gives 70.
            pixels[i][channel] =
                static_cast<std::uint8_t>(std::lround(std::lerp(ground, light > 0 ? 255 : 0, std::abs(light))));
        }
    }
    return encodePng(pixels, CoverSide);
}

std::map<std::string, std::string> makeInterfaceSounds() {
    constexpr float Quality = 0.4f;
    return {
        {"click.wav", encodeWav(ping(1320, 0.012, 0.3))},
        {"tap.wav", encodeWav(ping(660, 0.007, 0.07))},
        {"fill_up_correct.ogg", encodeOgg(run({0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26, 28, 31}, 0.115), Quality)},
        {"fill_up_wrong.ogg", encodeOgg(run({0, 2, 3, 5, 3, -2}, 0.12), Quality)}};
}

} // namespace kitbuilder
