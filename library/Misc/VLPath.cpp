/*
 * Works on the text alone, without asking the file system.
 */
#include "Misc/VLPath.h"

#include <algorithm>

namespace {

/// File systems allow 255 bytes; the rest is for an extension and a temporary file's suffix.
constexpr std::size_t MaxNameBytes = 200;

} // namespace

// "a/" and "/b" give "a/b"; an empty first part gives "/b".
std::string VLPath::join(const std::string& a, const std::string& b) {
    return a + (a.ends_with('/') ? "" : "/") + b.substr(b.starts_with('/') ? 1 : 0);
}

std::string VLPath::lastComponent(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

std::string VLPath::removeLastComponent(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Only the last extension goes: "a/b.tar.gz" gives "b.tar".
std::string VLPath::fileNameWithoutExtension(const std::string& path) {
    const std::string name = lastComponent(path);
    return name.substr(0, name.rfind('.'));
}

std::string VLPath::replaceExtension(const std::string& path, const std::string& extension) {
    return path.substr(0, path.rfind('.')) + '.' + extension;
}

bool VLPath::isPlainFileName(const std::string& name) {
    // As unsigned values, the bytes of non-ASCII UTF-8 letters lie above 0x7f; as negative chars
    // they would count as control characters.
    const auto isBarred = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == '\x7f'; };
    return !name.empty() && name.size() <= MaxNameBytes && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), isBarred);
}
