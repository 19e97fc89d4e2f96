#pragma once

#include "Song.h"
#include "Sound.h"

namespace kitbuilder {

struct Recording {
    /// One for each of the song's pads, in their order.
    std::vector<Sound> pads;
    /// The whole song, as those pads play it.
    Sound mix;
};

/// Plays the song's pads on the sound font, at levels that make every song as loud as the next and none clip.
Recording record(const Song& song, const std::string& soundFont);

} // namespace kitbuilder
