#pragma once

#include <string>

/// Cuts and joins "/"-separated paths, as text.
class VLPath {
public:
    static std::string join(const std::string& a, const std::string& b);
    static std::string lastComponent(const std::string& path);
    /// Empty when the path has no "/".
    static std::string removeLastComponent(const std::string& path);
    static std::string fileNameWithoutExtension(const std::string& path);
    /// Cuts at the last "." of the whole path. `extension` comes without its dot.
    static std::string replaceExtension(const std::string& path, const std::string& extension);

    /// True when `name`, joined to a folder, names something directly inside it: it is not empty, "." or "..", holds
    /// no slash, backslash or control character, and leaves room for an extension. Every name from outside passes this.
    static bool isPlainFileName(const std::string& name);
};
