#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kitbuilder {

inline constexpr int BeatsPerBar = 4;
inline constexpr int PadsPerPage = 12;

/// Times and lengths are in beats throughout.
struct Note {
    double start;
    double length;
    int key;
    int velocity;
};

/// A preset of the sound font.
struct Instrument {
    static constexpr int DrumBank = 128;

    int bank = 0;
    int program = 0;
    /// How loud it stands in a mix, beside the others.
    float level = 1;
};

struct Pad {
    enum class Color { Blue, Green, Pink, Orange, Purple };
    enum class Behaviour { Shot, Hold, Loop };

    /// From 1.
    int number = 0;
    std::string name;
    Color color = Color::Green;
    Behaviour behaviour = Behaviour::Shot;
    /// Pads of one group cut each other off.
    int group = 0;
    Instrument instrument;
    std::vector<Note> notes;
    double length = 0;

    bool isOnPageB() const { return number > PadsPerPage; }
};

struct Hit {
    double beat;
    /// An index into the song's pads.
    std::size_t pad;
};

/// Hits in time order, over a whole number of bars.
struct Passage {
    std::vector<Hit> hits;
    double length = 0;
};

struct Lesson {
    std::string type;
    Passage passage;
};

using Rgb = std::array<std::uint8_t, 3>;

struct Cover {
    enum class Motif { Sun, Rings, Bars, Waves, Dots };

    Motif motif = Motif::Sun;
    Rgb from{};
    Rgb to{};
};

struct Song {
    int id = 0;
    std::string title;
    std::string artist;
    std::string style;
    std::string difficulty;
    double tempo = 0;
    Cover cover;
    std::vector<Pad> pads;
    Passage arrangement;
    std::vector<Lesson> lessons;
    /// When its file was last changed, in seconds since the epoch.
    std::int64_t updateTime = 0;

    double seconds(double beats) const { return beats * 60 / tempo; }
    /// The title as it appears in file names: "night_ferry".
    std::string slug() const;
};

/// Throws `std::runtime_error`, beginning "file:line: ", at the first mistake.
Song readSong(const std::string& path);

} // namespace kitbuilder
