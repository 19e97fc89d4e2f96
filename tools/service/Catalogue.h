#pragma once

#include "service/Folder.h"
#include "service/Http.h"

#include <mutex>

namespace service {

/// The songs of the content folder, under the tutorials that have been uploaded since. Any thread.
class Catalogue {
public:
    /// `baseUrl` takes the place of "{base}" in the catalogue file.
    Catalogue(Folder content, Folder state, std::string baseUrl);

    /// Rows carry no time of their own, so a client is either up to date and gets none, or gets them all.
    Reply fetch(const std::string& clientTimestamp) const;
    Reply details(const std::string& kitId) const;
    Reply lessons(const std::string& kitId) const;
    Reply tutorial(const std::string& kitId) const;
    /// An archive, a cover or a preview.
    Reply file(const Folder::Path& path) const;

    /// `body` is an object whose "tiles" is the text of a tutorial file.
    Reply replaceTutorial(const std::string& kitId, const std::string& body);

private:
    /// Throws `std::runtime_error` when the catalogue file cannot be read.
    rapidjson::Document load() const;

    Folder content_;
    Folder state_;
    std::string baseUrl_;
    std::mutex uploadMutex_;
};

/// The file with the content type of its extension, or a 404.
Reply serveFile(const Folder& folder, const Folder::Path& path);

} // namespace service
