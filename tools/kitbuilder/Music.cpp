/*
 * Translates names of keys, notes, instruments and drums into values, through tables searched by
 * lookUp. A scale is a set of pitch classes, the twelve notes without their octave, so parsePitch
 * can test a note against it whatever octave the note is in. The scale therefore has to be parsed
 * before the notes.
 */
#include "Music.h"

namespace kitbuilder {
namespace {

constexpr int Octave = 12;
constexpr int Drums = Instrument::DrumBank;

// A sharp and a flat that sound the same share a number, so C# and Db are interchangeable.
constexpr std::pair<std::string_view, int> PitchClasses[] = {
    {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3},  {"E", 4},   {"F", 5}, {"F#", 6},
    {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};

// Semitones above the tonic, which parseScale adds to the root.
constexpr std::pair<std::string_view, std::array<int, 7>> Modes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}}, {"minor", {0, 2, 3, 5, 7, 8, 10}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}}};

// The drum kits leave the last value to its default.
constexpr std::pair<std::string_view, Instrument> Instruments[] = {
    {"piano", {0, 0, 0.65f}},         {"electric-piano", {0, 4, 0.65f}}, {"glass-piano", {0, 5, 0.6f}},
    {"clavinet", {0, 7, 0.5f}},       {"music-box", {0, 10, 0.5f}},      {"vibraphone", {0, 11, 0.6f}},
    {"marimba", {0, 12, 0.65f}},      {"organ", {0, 16, 0.5f}},          {"melodica", {0, 22, 0.45f}},
    {"nylon-guitar", {0, 24, 0.6f}},  {"clean-guitar", {0, 27, 0.55f}},  {"muted-guitar", {0, 28, 0.5f}},
    {"driven-guitar", {0, 29, 0.5f}}, {"upright-bass", {0, 32, 0.85f}},  {"finger-bass", {0, 33, 0.85f}},
    {"slap-bass", {0, 36, 0.8f}},     {"synth-bass", {0, 38, 0.8f}},     {"deep-bass", {0, 39, 0.85f}},
    {"harp", {0, 46, 0.6f}},          {"strings", {0, 48, 0.45f}},       {"synth-strings", {0, 50, 0.45f}},
    {"choir", {0, 52, 0.45f}},        {"brass", {0, 61, 0.55f}},         {"flute", {0, 73, 0.5f}},
    {"square-lead", {0, 80, 0.45f}},  {"saw-lead", {0, 81, 0.45f}},      {"warm-pad", {0, 89, 0.45f}},
    {"poly-synth", {0, 90, 0.5f}},    {"kalimba", {0, 108, 0.6f}},       {"standard-kit", {Drums, 0}},
    {"room-kit", {Drums, 8}},         {"power-kit", {Drums, 16}},        {"electronic-kit", {Drums, 24}},
    {"analogue-kit", {Drums, 25}},    {"jazz-kit", {Drums, 32}},         {"brush-kit", {Drums, 40}}};

constexpr std::pair<std::string_view, Drum> DrumSounds[] = {
    {"kick", {36, 1.1f}},       {"rim", {37, 0.45f}},        {"snare", {38, 0.7f}},     {"clap", {39, 0.55f}},
    {"hat", {42, 0.22f}},       {"tom", {45, 0.7f}},         {"open-hat", {46, 0.25f}}, {"crash", {49, 0.3f}},
    {"ride", {51, 0.2f}},       {"tambourine", {54, 0.25f}}, {"cowbell", {56, 0.35f}},  {"high-conga", {63, 0.5f}},
    {"low-conga", {64, 0.55f}}, {"shaker", {70, 0.2f}},      {"clave", {75, 0.35f}}};

} // namespace

Scale parseScale(const std::string& tonic, const std::string& mode) {
    const int root = lookUp(PitchClasses, tonic, "tonic");
    Scale scale;
    // The remainder brings notes past the octave back into it: in D minor the last step, 2 + 10 =
    // 12, is C at 0. The set does not record which note was the tonic.
    for (const int step : lookUp(Modes, mode, "mode"))
        scale.set(static_cast<std::size_t>((root + step) % Octave));
    return scale;
}

int parsePitch(const std::string& name, const Scale& scale) {
    // The length is checked first, so that there is a last character and something before it. One
    // digit is read, so octaves run from 0 to 8.
    if (name.size() < 2 || name.back() < '0' || name.back() > '8')
        throw std::invalid_argument("'" + name + "' is not a note such as C4 or F#2");
    const int pitchClass = lookUp(PitchClasses, name.substr(0, name.size() - 1), "note");
    if (!scale.test(static_cast<std::size_t>(pitchClass)))
        throw std::invalid_argument(name + " is not in the song's key");
    // C4 gives 60 and F#2 gives 42; the range runs from 12 for C0 to 119 for B8.
    return (name.back() - '0' + 1) * Octave + pitchClass;
}

Instrument parseInstrument(const std::string& name) {
    return lookUp(Instruments, name, "instrument");
}

Drum parseDrum(const std::string& name) {
    return lookUp(DrumSounds, name, "drum");
}

} // namespace kitbuilder
