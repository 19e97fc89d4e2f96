#pragma once

#include <string>

namespace ui {
class Object;
}

namespace velmolib {

/// The paths by which a recorded test names objects: names joined by ".". Rows have no names, so the row of a list
/// within a list's item is written as its item index ("listSongs.2.title").
struct VLTestPath {
    /// Stands for a touch that found no named object.
    static constexpr const char* View = "view";

    /// The path from `ancestor` down to `object`.
    static std::string between(const ui::Object* ancestor, const ui::Object* object);
    /// Null when there is no such object, or no `from`. The empty path names `from`.
    static ui::Object* find(ui::Object* from, const std::string& path);
};

} // namespace velmolib
