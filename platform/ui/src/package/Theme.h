#pragma once

#include "engine/Color.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Font;
}

namespace ui {

/// Names and values as they are written, in order.
using Attributes = std::vector<std::pair<std::string, std::string>>;

/// The contents of fairy/theme.xml, read when they are first needed.
class Theme {
public:
    /// Throws `PackageError` for a mistake in the file.
    static Theme& shared();

    std::optional<engine::Color4> findColor(const std::string& name) const;
    /// Null when there is no such style.
    const Attributes* findStyle(const std::string& name) const;
    Attributes getDefaults(const std::string& element) const;
    /// 0 when there is no such icon.
    char32_t findIcon(const std::string& name) const;
    const engine::Font& getIconFont() const { return *iconFont_; }

    /// Font names to files.
    std::map<std::string, std::string> fonts;

private:
    Theme();
    void readIconNames(const std::string& path);

    std::map<std::string, engine::Color4> colors_;
    std::map<std::string, Attributes> styles_;
    std::map<std::string, Attributes> defaults_;
    std::unordered_map<std::string, char32_t> icons_;
    const engine::Font* iconFont_ = nullptr;
};

} // namespace ui
