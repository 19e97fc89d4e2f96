/*
 * Unpacks archives entry by entry and packs files into new ones, holding each file whole in
 * memory. Unzipping checks the entry count and the declared sizes before it writes, then extracts
 * what it can and remembers the first failure. The zip overloads lead from a folder to a list of
 * files to pairs of path and entry name; the last one packs beside the target and then copies the
 * result over it.
 */
#include "Misc/VLZip.h"

#include "Misc/VLDebug.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "engine/FileUtils.h"
#include "engine/ZipReader.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr auto Tag = "VLZip";

using Entries = std::vector<std::pair<std::string, std::string>>;

// Folder entries need no handling of their own, since extracting a file creates its parent folder.
// The other names are macOS metadata.
bool isContent(const std::string& name) {
    return !name.starts_with("__MACOSX") && !name.ends_with(".DS_Store") && !name.ends_with('/');
}

bool climbsOut(const std::string& name) {
    const auto parts = VLString::split(name, '/');
    // Compares whole path parts, so "a..b" passes, while "a/../b" is refused even though it would
    // stay inside.
    return std::find(parts.begin(), parts.end(), "..") != parts.end();
}

VLZip::Failure extract(engine::ZipReader& reader, const std::string& name, const std::string& path,
                       const std::string& target) {
    // Tests the path after renaming, since that is the one that is written to.
    if (climbsOut(path))
        return VLZip::Failure::Damaged;
    errno = 0;
    const bool folder = VLDirectory::create(VLPath::removeLastComponent(target));
    // Saved here because the read and the write below may change errno. If the folder could not be
    // made, its error explains the failed write better than the write's own.
    const int folderError = errno;
    const auto bytes = reader.read(name);
    if (!bytes || bytes->empty())
        return VLZip::Failure::Damaged;
    VLDebug::log(Tag, std::to_string(bytes->size()) + " bytes extracted.");
    // Cleared so that an error left by reading the entry is not taken for one of the write.
    errno = 0;
    if (VLFile::writeString(*bytes, target))
        return VLZip::Failure::None;
    const int error = folder ? errno : folderError;
    // The name is the archive's, and no file system holds it.
    if (error == ENAMETOOLONG)
        return VLZip::Failure::Damaged;
    return VLZip::failureOfWrite(error);
}

bool addEntry(zipFile archive, const std::string& source, const std::string& name) {
    const auto bytes = engine::FileUtils::shared()->readFile(source);
    zip_fileinfo info{};
    // The first day that the format can name; entries carry no date of their own.
    info.tmz_date.tm_mday = 1;
    return bytes &&
           zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_BEST_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(archive, bytes->data(), static_cast<unsigned>(bytes->size())) == ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

bool pack(const Entries& entries, const std::string& path) {
    const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    // Stops at the first entry that cannot be added.
    const bool added = std::all_of(entries.begin(), entries.end(),
                                   [&](const auto& entry) { return addEntry(archive, entry.first, entry.second); });
    // The close comes first in the condition, so the archive is closed even when an entry failed.
    return zipClose(archive, nullptr) == ZIP_OK && added;
}

} // namespace

VLZip::Failure VLZip::failureOfWrite(int error) {
    // A full disk and a used-up quota count as the same failure; every other error is Unwritable.
    return error == ENOSPC || error == EDQUOT ? Failure::DiskFull : Failure::Unwritable;
}

bool VLZip::unzip(const std::string& archive, const std::string& destination, const EntryNamer& name,
                  Failure* failure) {
    // Records only the first reason, and returns false so that callers can pass it on. The
    // caller's variable must hold None at the start, or no reason is stored.
    const auto fail = [failure](Failure why) {
        if (failure && *failure == Failure::None)
            *failure = why;
        return false;
    };
    VLDebug::log(Tag, "Start unzipping file at: " + archive);
    std::string bytes = VLFile::readString(archive);
    VLDebug::log(Tag, "Creating buffer from zip.");
    const auto reader = engine::ZipReader::open(std::move(bytes));
    if (!reader) {
        VLDebug::error(Tag, "The zip reader could not be created.");
        return fail(Failure::Damaged);
    }
    const auto& entries = reader->getEntryNames();
    if (entries.empty())
        return fail(Failure::Damaged);
    // The directory holds every entry's size, and each is held to it, so nothing needs to be unpacked to know.
    std::size_t unpackedBytes = 0;
    // A declared size above the limit counts as 67108865 bytes, one more than allowed, which on
    // its own is enough to fail the check below.
    for (const auto& entry : entries)
        unpackedBytes += isContent(entry) ? std::min(reader->getDeclaredSize(entry), MaxUnpackedBytes + 1) : 0;
    // The entry count includes folders and macOS metadata, although these add no bytes.
    if (entries.size() > MaxEntries || unpackedBytes > MaxUnpackedBytes) {
        VLDebug::error(Tag, "The archive holds " + std::to_string(entries.size()) + " entries and unpacks to " +
                                std::to_string(unpackedBytes) + " bytes, more than it may.");
        return fail(Failure::TooLarge);
    }

    VLDirectory::create(destination);
    VLDebug::log(Tag, "Unzipping file at " + archive);
    bool whole = true;
    for (const auto& entry : entries) {
        if (!isContent(entry))
            continue;
        // What a link points to is no file of the archive's, and nothing that the app unpacks needs one.
        if (reader->isLink(entry)) {
            VLDebug::log(Tag, "Leaving out the link " + entry);
            continue;
        }
        const std::string path = name ? name(entry) : entry;
        const std::string target = VLPath::join(destination, path);
        VLDebug::log(Tag, "Extracting file " + entry + " to " + target);
        if (const Failure why = extract(*reader, entry, path, target); why != Failure::None) {
            VLDebug::error(Tag, "Error extracting " + entry);
            // The loop goes on after a failure, so one bad entry does not keep the others from
            // being extracted.
            whole = fail(why);
        }
    }
    if (whole)
        VLDebug::log(Tag, "Zip extraction finished successfully!");
    else
        VLDebug::error(Tag, "Failed to extract some files.");
    return whole;
}

bool VLZip::zip(const std::string& folder, const std::string& archive) {
    auto files = engine::FileUtils::shared()->listFilesRecursively(folder);
    // Paths that end in "/" are folders; only files are packed, so an empty folder leaves no trace
    // in the archive.
    std::erase_if(files, [](const std::string& path) { return path.ends_with('/'); });
    // The empty prefix names entries from the deepest folder that the files share, which may lie
    // below the given one: "kit/img/a.png" and "kit/img/b.png", packed from "kit", become "a.png"
    // and "b.png".
    return VLDirectory::exists(folder) && zip(files, archive, "");
}

bool VLZip::zip(const std::vector<std::string>& files, const std::string& archive, std::string prefix) {
    if (prefix.empty())
        prefix = findRootDirectory(files);
    Entries entries;
    for (const auto& file : files) {
        // Without this test the cut below would remove the wrong characters. It returns before
        // anything is packed.
        if (!file.starts_with(prefix)) {
            VLDebug::error(Tag, "Not under " + prefix + ": " + file);
            return false;
        }
        entries.emplace_back(file, file.substr(prefix.size()));
    }
    return zip(entries, archive);
}

bool VLZip::zip(const Entries& entries, const std::string& archive) {
    // Packing beside the target keeps a failed attempt away from the archive that is there; the
    // side file is removed whether or not the packing worked.
    const std::string aside = archive + ".packing";
    const bool done = pack(entries, aside) && VLFile::copy(aside, archive);
    VLFile::remove(aside);
    return done;
}

std::string VLZip::findRootDirectory(const std::vector<std::string>& paths) {
    if (paths.empty())
        return {};
    std::string common = paths.front();
    for (const auto& path : paths)
        common.erase(std::mismatch(common.begin(), common.end(), path.begin(), path.end()).first, common.end());
    return directoryFromPrefix(common);
}

std::string VLZip::directoryFromPrefix(const std::string& prefix) {
    // Without a "/", rfind gives npos, and npos + 1 wraps to 0, so the result is empty.
    return prefix.substr(0, prefix.rfind('/') + 1);
}
