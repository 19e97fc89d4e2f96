#include "Network/VLStagedUnzip.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLString.h"
#include "Misc/VLZip.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// Moves one folder's contents into another in a way that can be taken back. Throws `fs::filesystem_error`.
class Merge {
public:
    explicit Merge(fs::path replacedFolder) : replacedFolder_(std::move(replacedFolder)) {}

    void run(const fs::path& from, const fs::path& to) {
        if (!fs::exists(to)) {
            move(from, to);
        } else if (fs::is_directory(from)) {
            const std::vector<fs::path> entries(fs::directory_iterator(from), fs::directory_iterator{});
            for (const auto& entry : entries)
                run(entry, to / entry.filename());
        } else {
            // A file never takes the place of a folder: that move fails.
            if (!fs::is_directory(to))
                move(to, replacedFolder_ / std::to_string(moves_.size()));
            move(from, to);
        }
    }

    void undo() const {
        std::error_code ignored;
        for (auto done = moves_.rbegin(); done != moves_.rend(); ++done)
            fs::rename(done->second, done->first, ignored);
    }

private:
    void move(const fs::path& from, const fs::path& to) {
        fs::create_directories(to.parent_path());
        fs::rename(from, to);
        moves_.emplace_back(from, to);
    }

    fs::path replacedFolder_;
    std::vector<std::pair<fs::path, fs::path>> moves_;
};

bool moveIn(const fs::path& unpacked, const fs::path& destination, const fs::path& replacedFolder,
            const std::function<bool()>& accept) {
    Merge merge(replacedFolder);
    bool accepted = false;
    try {
        // An archive with no file in it would leave a folder that passes for a kit.
        if (fs::is_empty(unpacked))
            return false;
        merge.run(unpacked, destination.has_filename() ? destination : destination.parent_path());
        accepted = !accept || accept();
    } catch (const fs::filesystem_error&) {
        accepted = false;
    }
    if (!accepted)
        merge.undo();
    return accepted;
}

} // namespace

bool VLStagedUnzip::unzip(const std::string& archive, const std::string& destination, const Options& options) {
    const fs::path stage = VLDirectory::getTemp("unzip_" + VLString::uuid());
    const bool done = VLZip::unzip(archive, stage / "unpacked", options.name) &&
                      moveIn(stage / "unpacked", destination, stage / "replaced", options.accept);
    VLDirectory::remove(stage);
    return done;
}
