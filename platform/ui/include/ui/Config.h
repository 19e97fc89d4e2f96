#pragma once

#include "engine/Color.h"

#include <string>

namespace ui {

/// Names that all packages share. The theme, assets/fairy/theme.xml, gives the first of them.
class Config {
public:
    /// Lets texts use the font asset under that name. The file is not read until one does.
    static void registerFont(const std::string& name, const std::string& file);
    /// The file registered under the name, else empty.
    static std::string getFontFile(const std::string& name);
    /// A colour as packages write it: "accent", "white/40", "#RRGGBB". Throws `PackageError` for anything else.
    static engine::Color4 getColor(const std::string& name);
};

} // namespace ui
