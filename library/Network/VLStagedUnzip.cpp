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

VLZip::Failure moveIn(const fs::path& unpacked, const fs::path& destination, const fs::path& replacedFolder) {
    Merge merge(replacedFolder);
    try {
        // An archive with no file in it would leave a folder that passes for a kit.
        if (fs::is_empty(unpacked))
            return VLZip::Failure::Damaged;
        merge.run(unpacked, destination.has_filename() ? destination : destination.parent_path());
        return VLZip::Failure::None;
    } catch (const fs::filesystem_error& error) {
        merge.undo();
        return VLZip::failureOfWrite(error.code().value());
    }
}

} // namespace

bool VLStagedUnzip::unzip(const std::string& archive, const std::string& destination, VLZip::Failure* failure) {
    const fs::path stage = VLDirectory::getTemp("unzip_" + VLString::uuid());
    auto why = VLZip::Failure::None;
    if (VLZip::unzip(archive, stage / "unpacked", &why))
        why = moveIn(stage / "unpacked", destination, stage / "replaced");
    VLDirectory::remove(stage);
    if (failure)
        *failure = why;
    return why == VLZip::Failure::None;
}
