#include "service/Folder.h"

#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "engine/FileUtils.h"

namespace fs = std::filesystem;

namespace service {

Folder::Folder(const fs::path& root) : root_(fs::weakly_canonical(fs::absolute(root)) / "") {}

bool Folder::has(const Path& path) const {
    std::error_code error;
    return fs::is_regular_file(resolve(path), error);
}

std::optional<std::string> Folder::read(const Path& path) const {
    return has(path) ? engine::FileUtils::shared()->readFile(resolve(path)) : std::nullopt;
}

rapidjson::Document Folder::readJson(const Path& path) const {
    rapidjson::Document document;
    if (const auto text = read(path))
        VLJson::parse(*text, document);
    return document;
}

std::vector<std::string> Folder::list(const Path& path) const {
    const fs::path folder = resolve(path);
    return folder.empty() ? std::vector<std::string>() : VLDirectory::getFileNames(folder);
}

void Folder::write(const Path& path, const std::string& bytes) const {
    const fs::path file = resolve(path);
    if (file.empty() || !VLDirectory::create(file.parent_path()) || !VLFile::writeString(bytes, file))
        throw std::runtime_error("The service could not store this.");
}

fs::path Folder::resolve(const Path& path) const {
    fs::path file = root_;
    for (const auto& name : path) {
        if (!VLPath::isPlainFileName(name))
            return {};
        file /= name;
    }
    std::error_code error;
    file = fs::weakly_canonical(file, error);
    return !error && file.native().starts_with(root_.native()) ? file : fs::path();
}

} // namespace service
