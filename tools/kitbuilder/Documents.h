#pragma once

#include "Song.h"

/// The JSON files that the app reads, as text.
namespace kitbuilder {

std::string padsDocument(const Song& song);
std::string lessonsDocument(const Song& song);
std::string tutorialDocument(const Song& song);
/// Covers and previews lie under `baseUrl` + "/media/", named after each song's slug.
std::string catalogueDocument(const std::vector<Song>& songs, const std::string& baseUrl);
std::string defaultKitDocument(const Song& song);

} // namespace kitbuilder
