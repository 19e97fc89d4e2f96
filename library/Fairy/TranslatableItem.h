#pragma once

#include <string>
#include <vector>

/// A child whose text comes from the localization: `{"btnPlay.title", "app.general.lets_play", true}`.
struct TranslatableItem {
    /// Dot-separated path inside the component or the scene's view.
    std::string path;
    std::string key;
    bool uppercase = false;
    /// Values for "{0}", "{1}", ...
    std::vector<std::string> args = {};
    /// Put in front of the text by scenes; components ignore it.
    std::string prefix = {};

    /// The text in the current language, without the prefix.
    std::string translated() const;
};
