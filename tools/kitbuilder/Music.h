#pragma once

#include "Song.h"

#include <bitset>
#include <stdexcept>

/// The musical words of a song file. Each function throws `std::invalid_argument` on one it does not know.
namespace kitbuilder {

/// The twelve pitch classes, from C.
using Scale = std::bitset<12>;

Scale parseScale(const std::string& tonic, const std::string& mode);
/// "C4" is middle C. A note outside `scale` is a mistake.
int parsePitch(const std::string& name, const Scale& scale);
Instrument parseInstrument(const std::string& name);

struct Drum {
    int key;
    float level;
};
Drum parseDrum(const std::string& name);

/// The value of `word` in a table of pairs.
template <typename Table>
auto lookUp(const Table& table, const std::string& word, const std::string& kind) {
    std::string known;
    for (const auto& [name, value] : table) {
        if (name == word)
            return value;
        known += ' ';
        known += name;
    }
    throw std::invalid_argument("unknown " + kind + " '" + word + "'; there are:" + known);
}

} // namespace kitbuilder
