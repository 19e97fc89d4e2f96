#pragma once

#include "Song.h"
#include "Sound.h"

#include <filesystem>
#include <map>

/// File formats, as bytes. Whatever fails throws `std::runtime_error`.
namespace kitbuilder {

/// `quality` runs from 0 to 1.
std::string encodeOgg(const Sound& sound, float quality);
std::string encodeWav(const Sound& sound);
/// Of a square picture, row by row.
std::string encodePng(const std::vector<Rgb>& pixels, std::size_t side);

/// Both create the folder.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
void writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries);

} // namespace kitbuilder
