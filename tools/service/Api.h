#pragma once

#include "service/Catalogue.h"
#include "service/Tokens.h"
#include "service/UserKits.h"

namespace service {

/// Every endpoint that the app asks for; docs/service.md lists them. Any thread.
class Api {
public:
    struct Options {
        /// Only read.
        std::filesystem::path contentFolder;
        /// Takes everything that is uploaded; created when the first thing is.
        std::filesystem::path stateFolder;
        /// The base of the URLs in the catalogue; the server's own when empty.
        std::string catalogueBaseUrl;
        /// Who may upload tutorials and store recorded tests. Left empty, nobody may.
        std::string loginUser;
        std::string loginPassword;
        std::string testLabToken;
        /// What the geo-check answers.
        bool consentRequired = false;

        /// Takes the login and the token from the product's settings, which the app presents.
        void takeCredentialsFromSettings();
    };

    Api(Options options, std::string serverUrl);
    Api(const Api&) = delete;
    Api& operator=(const Api&) = delete;

    Reply answer(const Request& request);

private:
    /// The path's components that stood at the pattern's "*"s.
    using Names = std::vector<std::string>;
    using Action = std::function<Reply(const Request&, const Names&)>;

    struct Route {
        std::string method;
        std::string pattern;
        Action action;
    };

    std::vector<Route> makeRoutes();

    Reply logIn(const Request& request);
    Reply uploadTutorial(const Request& request, const std::string& kitId);
    Reply grantUpload(const std::string& key);
    Reply uploadArchive(const Request& request, const std::string& key);
    Reply storeFeedback(const Request& request) const;
    Reply checkRegion() const;
    Reply storeTest(const Request& request, const Names& names) const;

    Options options_;
    std::string serverUrl_;
    Folder state_;
    Catalogue catalogue_;
    UserKits userKits_;
    Tokens tokens_;
    std::vector<Route> routes_;
};

} // namespace service
