#include "service/Api.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "Network/VLUrl.h"
#include "service/Json.h"

#include <ctime>
#include <strings.h>

namespace service {
namespace {

constexpr const char* SessionPurpose = "session";

std::string uploadPurpose(const std::string& key) {
    return "upload " + key;
}

Folder::Path testFile(const std::vector<std::string>& projectAndScenario) {
    return {"tests", projectAndScenario[0], projectAndScenario[1] + ".json"};
}

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%FT%TZ", gmtime_r(&now, &fields))};
}

/// What stood at the pattern's "*"s, when the path fits. The app spells the fixed words in several cases.
std::optional<std::vector<std::string>> match(const std::string& pattern, const std::string& path) {
    const auto wanted = VLString::split(pattern, '/');
    const auto given = VLString::split(path, '/');
    if (wanted.size() != given.size())
        return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*" && VLPath::isPlainFileName(given[i]))
            names.push_back(given[i]);
        else if (strcasecmp(wanted[i].c_str(), given[i].c_str()) != 0 || wanted[i].size() != given[i].size())
            return std::nullopt;
    }
    return names;
}

} // namespace

void Api::Options::takeCredentialsFromSettings() {
    loginUser = VLSettings::get(VLServiceSettings::LoginUser);
    loginPassword = VLSettings::get(VLServiceSettings::LoginPassword);
    testLabToken = VLSettings::get(VLServiceSettings::TestLabToken);
}

Api::Api(Options options, std::string serverUrl)
    : options_(std::move(options)),
      serverUrl_(std::move(serverUrl)),
      state_(options_.stateFolder),
      catalogue_(Folder(options_.contentFolder), state_,
                 options_.catalogueBaseUrl.empty() ? serverUrl_ : options_.catalogueBaseUrl),
      userKits_(state_),
      routes_(makeRoutes()) {}

std::vector<Api::Route> Api::makeRoutes() {
    using R = const Request&;
    using N = const Names&;
    // The first route that fits answers.
    return {
        {"GET", "/api/fetch", [this](R request, N) { return catalogue_.fetch(request.parameter("timestamp")); }},
        {"GET", "/api/kits/*/details", [this](R, N names) { return catalogue_.details(names[0]); }},
        {"GET", "/api/kits/*/lessons", [this](R, N names) { return catalogue_.lessons(names[0]); }},
        {"GET", "/api/kits/*/tutorial", [this](R, N names) { return catalogue_.tutorial(names[0]); }},
        {"GET", "/kits/*/*",
         [this](R, N names) {
             return catalogue_.file({"kits", names[0], names[1]});
         }},
        {"GET", "/media/*",
         [this](R, N names) {
             return catalogue_.file({"media", names[0]});
         }},

        {"POST", "/api/userAccounts/login", [this](R request, N) { return logIn(request); }},
        {"PATCH", "/api/kits/*", [this](R request, N names) { return uploadTutorial(request, names[0]); }},

        {"POST", "/api/userKits", [this](R request, N) { return userKits_.save(request.body); }},
        {"GET", "/api/userKits/by", [this](R request, N) { return userKits_.findByKeys(request.parameter("keys")); }},
        {"GET", "/api/userKits/community",
         [this](R request, N) {
             return userKits_.community(VLString::getInt(request.parameter("skip")), request.parameter("query"));
         }},
        {"GET", "/api/userKits/*", [this](R, N names) { return userKits_.find(names[0]); }},
        {"GET", "/share/*", [this](R, N names) { return userKits_.find(names[0]); }},
        {"GET", "/userkits/*", [this](R, N names) { return userKits_.archive(names[0]); }},
        {"GET", "/credential", [this](R request, N) { return grantUpload(request.parameter("key")); }},
        {"PUT", "/upload/*", [this](R request, N names) { return uploadArchive(request, names[0]); }},

        {"POST", "/api/feedbacks", [this](R request, N) { return storeFeedback(request); }},
        {"GET", "/getconfig/gdpr", [this](R, N) { return checkRegion(); }},

        {"GET", "/api/*/*", [this](R, N names) { return serveFile(state_, testFile(names)); }},
        {"POST", "/api/*/*", [this](R request, N names) { return storeTest(request, names); }},
    };
}

Reply Api::answer(const Request& request) {
    try {
        for (const auto& route : routes_) {
            if (const auto names = route.method == request.method ? match(route.pattern, request.path) : std::nullopt)
                return route.action(request, *names);
        }
        return Reply::error(NotFound, "There is no such endpoint.");
    } catch (const std::exception& failure) {
        return Reply::error(InternalError, failure.what());
    }
}

Reply Api::logIn(const Request& request) {
    const auto login = parseJson(request.body);
    if (!matchesSecret(VLJson::getString(login, "username"), options_.loginUser) ||
        !matchesSecret(VLJson::getString(login, "password"), options_.loginPassword))
        return Reply::error(Unauthorized, "The user name or the password is wrong.");
    return Reply::json(jsonObject({{"id", tokens_.issue(SessionPurpose)}}));
}

Reply Api::uploadTutorial(const Request& request, const std::string& kitId) {
    if (!tokens_.isValid(request.parameter("access_token"), SessionPurpose))
        return Reply::error(Unauthorized, "Log in first.");
    return catalogue_.replaceTutorial(kitId, request.body);
}

Reply Api::grantUpload(const std::string& key) {
    if (!VLPath::isPlainFileName(key))
        return Reply::error(BadRequest, "\"key\" must be a plain name.");
    // Any text that is no URL has the app save the record alone.
    if (!userKits_.acceptsArchive(key))
        return Reply::text("already uploaded");
    return Reply::text(serverUrl_ + "/upload/" + VLUrl::escape(key) +
                       "?signature=" + tokens_.issue(uploadPurpose(key)));
}

Reply Api::uploadArchive(const Request& request, const std::string& key) {
    if (!tokens_.isValid(request.parameter("signature"), uploadPurpose(key)))
        return Reply::error(Unauthorized, "Ask for a credential first.");
    return userKits_.storeArchive(key, request.body);
}

Reply Api::storeFeedback(const Request& request) const {
    auto feedback = parseJson(request.body);
    if (!VLJson::hasString(feedback, "body"))
        return Reply::error(BadRequest, "\"body\" must be a text.");
    const std::string createdAt = utcNow();
    VLJson::set(feedback, "createdAt", createdAt);
    state_.write({"feedback", VLString::uuid() + ".json"}, VLJson::toString(feedback, true));
    return Reply::json(jsonObject({{"createdAt", createdAt}}));
}

Reply Api::checkRegion() const {
    auto answer = VLJson::document();
    VLJson::set(answer, "is_request_in_eea_or_unknown", options_.consentRequired);
    return Reply::json(VLJson::toString(answer));
}

Reply Api::storeTest(const Request& request, const Names& names) const {
    const std::string scheme = "Bearer ";
    if (!request.authorization.starts_with(scheme) ||
        !matchesSecret(request.authorization.substr(scheme.size()), options_.testLabToken))
        return Reply::error(Unauthorized, "The test-lab token is wrong.");
    if (!parseJson(request.body).IsObject())
        return Reply::error(BadRequest, "A test is a JSON object.");
    state_.write(testFile(names), request.body);
    return Reply::json(jsonObject({{"project", names[0]}, {"scenario", names[1]}}));
}

} // namespace service
