#include "Network/VLStagedUnzip.h"

#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLString.h"
#include "Misc/VLZip.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr auto Tag = "VLStagedUnzip";
constexpr auto StagePrefix = "unzip_";
constexpr auto ReplacedFolder = "replaced";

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

    /// False when a move could not be taken back; the others still are.
    bool undo() const {
        bool undone = true;
        for (auto done = moves_.rbegin(); done != moves_.rend(); ++done) {
            std::error_code failure;
            fs::rename(done->second, done->first, failure);
            if (failure) {
                VLDebug::error(Tag, "Could not move " + done->second.string() + " back to " + done->first.string() +
                                        ": " + failure.message());
                undone = false;
            }
        }
        return undone;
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

/// `undone` turns false when the destination could not be put back as it was.
VLZip::Failure moveIn(const fs::path& unpacked, const fs::path& destination, const fs::path& replacedFolder,
                      const std::function<VLZip::Failure()>& accept, bool& undone) {
    Merge merge(replacedFolder);
    try {
        // An archive with no file in it would leave a folder that passes for a kit.
        if (fs::is_empty(unpacked))
            return VLZip::Failure::Damaged;
        merge.run(unpacked, destination.has_filename() ? destination : destination.parent_path());
        const VLZip::Failure refusal = accept ? accept() : VLZip::Failure::None;
        if (refusal != VLZip::Failure::None)
            undone = merge.undo();
        return refusal;
    } catch (const fs::filesystem_error& error) {
        undone = merge.undo();
        return VLZip::failureOfWrite(error.code().value());
    }
}

} // namespace

bool VLStagedUnzip::unzip(const std::string& archive, const std::string& destination, const Options& options,
                          VLZip::Failure* failure) {
    const fs::path stage = VLDirectory::getTemp(StagePrefix + VLString::uuid());
    auto why = VLZip::Failure::None;
    bool undone = true;
    if (VLZip::unzip(archive, stage / "unpacked", options.name, &why)) {
        if (options.prepare)
            options.prepare();
        why = moveIn(stage / "unpacked", destination, stage / ReplacedFolder, options.accept, undone);
    }
    // The stage then holds what the destination held, which is worth more than the space it takes.
    if (undone)
        VLDirectory::remove(stage);
    else
        VLDebug::error(Tag,
                       "Kept " + stage.string() + ", which holds files that could not be put back in " + destination);
    if (failure)
        *failure = why;
    return why == VLZip::Failure::None;
}

bool VLStagedUnzip::holdsFilesNotPutBack(const std::string& folder) {
    const fs::path stage(folder);
    std::error_code error;
    // A stage that is left behind holds the destination's older files in the one folder: a failed undo's, or a
    // merge's that was cut short.
    return fs::symlink_status(stage, error).type() == fs::file_type::directory &&
           stage.filename().string().starts_with(StagePrefix) && !fs::is_empty(stage / ReplacedFolder, error) && !error;
}
