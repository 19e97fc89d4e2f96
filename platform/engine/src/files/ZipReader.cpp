#include "engine/ZipReader.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>
#include <map>

#include <sys/stat.h>

namespace engine {
namespace {

/// The archive's bytes, as the file that minizip reads.
struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;

    zlib_filefunc_def functions() {
        return {.zopen_file = [](voidpf self, const char*, int) { return self; },
                .zread_file = read,
                .ztell_file = [](voidpf self,
                                 voidpf) { return static_cast<long>(static_cast<MemoryFile*>(self)->position); },
                .zseek_file = seek,
                .zclose_file = [](voidpf, voidpf) { return 0; },
                .zerror_file = [](voidpf, voidpf) { return 0; },
                .opaque = this};
    }

    static uLong read(voidpf self, voidpf, void* buffer, uLong size) {
        auto& file = *static_cast<MemoryFile*>(self);
        const std::size_t count = file.bytes.copy(static_cast<char*>(buffer), size, file.position);
        file.position += count;
        return count;
    }

    static long seek(voidpf self, voidpf, uLong offset, int origin) {
        auto& file = *static_cast<MemoryFile*>(self);
        const std::size_t from = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                                 : origin == ZLIB_FILEFUNC_SEEK_CUR ? file.position
                                                                    : file.bytes.size();
        if (offset > file.bytes.size() - from)
            return -1;
        file.position = from + offset;
        return 0;
    }
};

/// Only an archive made on a system of the Unix kind keeps a file's mode, in the upper half of its attributes.
bool describesLink(const unz_file_info& info) {
    constexpr uLong MadeOnUnix = 3;
    return info.version >> 8 == MadeOnUnix && S_ISLNK(info.external_fa >> 16);
}

} // namespace

struct ZipReader::Archive {
    struct Entry {
        unz_file_pos place;
        std::size_t declaredSize;
        bool link;
    };

    ~Archive() {
        if (handle)
            unzClose(handle);
    }

    bool readDirectory() {
        unz_global_info directory{};
        unzGetGlobalInfo(handle, &directory);
        for (uLong i = 0; i < directory.number_entry; ++i) {
            unz_file_info info{};
            if ((i == 0 ? unzGoToFirstFile(handle) : unzGoToNextFile(handle)) != UNZ_OK ||
                unzGetCurrentFileInfo(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
                return false;
            std::string name(info.size_filename, '\0');
            Entry entry{{}, info.uncompressed_size, describesLink(info)};
            // A zero byte would end the name early where it is used as a path.
            if (unzGetCurrentFileInfo(handle, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
                unzGetFilePos(handle, &entry.place) != UNZ_OK || name.find('\0') != std::string::npos)
                return false;
            if (entries.emplace(name, entry).second)
                names.push_back(name);
        }
        return true;
    }

    MemoryFile file;
    unzFile handle = nullptr;
    std::vector<std::string> names;
    std::map<std::string, Entry> entries;
};

std::unique_ptr<ZipReader> ZipReader::open(std::string bytes) {
    auto archive = std::make_unique<Archive>();
    archive->file.bytes = std::move(bytes);
    auto functions = archive->file.functions();
    archive->handle = unzOpen2("", &functions);
    if (!archive->handle || !archive->readDirectory())
        return nullptr;
    return std::unique_ptr<ZipReader>(new ZipReader(std::move(archive)));
}

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}

ZipReader::~ZipReader() = default;

const std::vector<std::string>& ZipReader::getEntryNames() const {
    return archive_->names;
}

std::size_t ZipReader::getDeclaredSize(const std::string& name) const {
    const auto found = archive_->entries.find(name);
    return found == archive_->entries.end() ? 0 : found->second.declaredSize;
}

bool ZipReader::isLink(const std::string& name) const {
    const auto found = archive_->entries.find(name);
    return found != archive_->entries.end() && found->second.link;
}

std::optional<std::string> ZipReader::read(const std::string& name, std::size_t maxBytes) {
    const auto found = archive_->entries.find(name);
    if (found == archive_->entries.end())
        return std::nullopt;
    Archive::Entry& entry = found->second;
    const unzFile handle = archive_->handle;
    if (entry.declaredSize > maxBytes || unzGoToFilePos(handle, &entry.place) != UNZ_OK ||
        unzOpenCurrentFile(handle) != UNZ_OK)
        return std::nullopt;

    // minizip gives no more than the declared size, and checks the sum on closing.
    std::string bytes;
    char chunk[1 << 16];
    for (int count = 0; (count = unzReadCurrentFile(handle, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, static_cast<std::size_t>(count));
    if (unzCloseCurrentFile(handle) != UNZ_OK || bytes.size() != entry.declaredSize)
        return std::nullopt;
    return bytes;
}

} // namespace engine
