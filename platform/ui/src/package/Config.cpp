/*
 * Reads and writes the font table of the shared theme, and turns colour text into a colour.
 */
#include "ui/Config.h"

#include "package/Theme.h"
#include "package/Value.h"
#include "ui/Package.h"

namespace ui {

void Config::registerFont(const std::string& name, const std::string& file) {
    Theme::shared().fonts[name] = file;
}

std::string Config::getFontFile(const std::string& name) {
    const auto& fonts = Theme::shared().fonts;
    // `find` is used so that asking for an unknown font adds no entry.
    const auto found = fonts.find(name);
    return found == fonts.end() ? std::string() : found->second;
}

engine::Color4 Config::getColor(const std::string& name) {
    try {
        return parse::color(name);
    } catch (const std::invalid_argument& error) {
        throw PackageError(error.what());
    }
}

} // namespace ui
