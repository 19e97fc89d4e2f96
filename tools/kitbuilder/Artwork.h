#pragma once

#include "Song.h"
#include "Sound.h"

#include <map>

/// What is drawn and synthesised rather than played.
namespace kitbuilder {

/// A PNG file.
std::string paintCover(const Cover& cover);
/// The interface's sounds, as files by name.
std::map<std::string, std::string> makeInterfaceSounds();

} // namespace kitbuilder
