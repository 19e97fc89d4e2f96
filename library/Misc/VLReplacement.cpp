#include "Misc/VLReplacement.h"

#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLString.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr auto Tag = "VLReplacement";
constexpr auto StagePrefix = "replacing_";
/// Written once every older file is kept and before the first move; removed once the last move is made.
constexpr auto JournalName = "moves.json";

/// What a target held before, kept in the stage under its index.
struct Target {
    /// From the writable folder.
    fs::path relative;
    bool hadOlder = false;
};

fs::path olderOf(const fs::path& stage, std::size_t index) {
    return stage / ("older" + std::to_string(index));
}

fs::path inWritableFolder(const fs::path& relative) {
    return fs::path(VLDirectory::getWritablePath()) / relative;
}

/// False when `relative` could lead out of the writable folder.
bool staysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute())
        return false;
    for (const auto& part : relative) {
        if (part == "..")
            return false;
    }
    return true;
}

/// Each target as it was before the moves, the last first. False when one could not be put back.
bool putBack(const fs::path& stage, const std::vector<Target>& targets) {
    bool restored = true;
    for (std::size_t index = targets.size(); index-- > 0;) {
        const std::string target = inWritableFolder(targets[index].relative).string();
        const std::string older = olderOf(stage, index).string();
        // A target that was none had nothing taken from it, unless its move was made.
        const bool back = targets[index].hadOlder ? std::rename(older.c_str(), target.c_str()) == 0 ||
                                                        (errno == ENOENT && !VLFile::exists(older))
                                                  : VLFile::remove(target) || !VLFile::exists(target);
        if (!back) {
            VLDebug::error(Tag, "Could not put back the older " + target + ", kept in " + older);
            restored = false;
        }
    }
    return restored;
}

bool writeJournal(const fs::path& stage, const std::vector<Target>& targets) {
    auto document = VLJson::document();
    document.SetArray();
    for (const Target& target : targets) {
        auto entry = VLJson::object();
        VLJson::set(document, entry, "target", target.relative.string());
        VLJson::set(document, entry, "older", target.hadOlder);
        document.PushBack(entry, document.GetAllocator());
    }
    return VLJson::save(document, (stage / JournalName).string());
}

/// Empty, and `read` false, when the journal is missing or names a target outside the writable folder.
std::vector<Target> readJournal(const fs::path& stage, bool& read) {
    rapidjson::Document document;
    read = VLJson::parseFile((stage / JournalName).string(), document) && document.IsArray();
    if (!read)
        return {};
    std::vector<Target> targets;
    for (const auto& entry : document.GetArray()) {
        const fs::path relative = VLJson::getString(entry, "target");
        if (!staysInside(relative)) {
            read = false;
            return {};
        }
        targets.push_back({relative, VLJson::getBool(entry, "older")});
    }
    return targets;
}

} // namespace

bool VLReplacement::replace(const std::vector<Move>& moves) {
    const fs::path stage = VLDirectory::getTemp(StagePrefix + VLString::uuid());
    if (!VLDirectory::create(stage.string()))
        return false;
    std::vector<Target> targets;
    for (const Move& move : moves) {
        const fs::path relative = fs::path(move.to).lexically_relative(VLDirectory::getWritablePath());
        const std::string older = olderOf(stage, targets.size()).string();
        // A second name for what the target holds, in the same file system, costs no room on the disk.
        errno = 0;
        const bool kept = link(move.to.c_str(), older.c_str()) == 0;
        const bool none = !kept && errno == ENOENT;
        if (!staysInside(relative) || (!kept && !none && !VLFile::copy(move.to, older))) {
            VLDirectory::remove(stage.string());
            return false;
        }
        targets.push_back({relative, !none});
    }
    if (!writeJournal(stage, targets)) {
        VLDirectory::remove(stage.string());
        return false;
    }
    for (const Move& move : moves) {
        if (std::rename(move.from.c_str(), move.to.c_str()) != 0) {
            // What the rename met is the caller's to tell, not what putting things back met.
            const int cause = errno;
            if (putBack(stage, targets))
                VLDirectory::remove(stage.string());
            errno = cause;
            return false;
        }
    }
    VLFile::remove((stage / JournalName).string());
    VLDirectory::remove(stage.string());
    return true;
}

void VLReplacement::restoreUnfinished() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(VLDirectory::getTemp(), error)) {
        const fs::path stage = entry.path();
        if (!holdsOlderFiles(stage.string()))
            continue;
        bool read = false;
        const std::vector<Target> targets = readJournal(stage, read);
        if (!read) {
            VLDebug::error(Tag, "Kept " + stage.string() + ", whose record of a replacement cannot be read.");
        } else if (putBack(stage, targets)) {
            VLDebug::warn(Tag, "A replacement that was cut short is undone.", true);
            VLDirectory::remove(stage.string());
        }
    }
}

bool VLReplacement::holdsOlderFiles(const std::string& folder) {
    const fs::path stage(folder);
    std::error_code error;
    return fs::symlink_status(stage, error).type() == fs::file_type::directory &&
           stage.filename().string().starts_with(StagePrefix) &&
           fs::symlink_status(stage / JournalName, error).type() == fs::file_type::regular;
}
