/*
 * Runs a real service for the tests, talks to it over HTTP and compares the answers, and in places
 * the files, with what is expected. The fixture writes a small content folder and builds the
 * service on it, while the state folder beside it begins absent. Requests pass through send, on
 * which the other helpers build. What must survive is checked by calling restart and asking again,
 * and changed options are followed by a restart so that the service is built with them.
 */
#include "service/Service.h"

#include "Misc/VLFile.h"
#include "service/Json.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

using namespace testing;
using service::jsonObject;
using service::parseJson;
namespace fs = std::filesystem;

namespace {

class ServiceTest : public Test {
protected:
    struct Answer {
        int status;
        std::string body;

        std::string text(const char* key) const { return VLJson::getString(parseJson(body), key); }
    };

    ServiceTest() {
        // The numbers return in the tests: 1700 is the timestamp of an up-to-date client, and
        // saving a tutorial turns 10 and 1700 into 11 and 1701. {base} is expected to come back as
        // the server's own address.
        folder.write(
            "content/catalogue.json",
            R"({"kits":[{"id":7,"tutorialUpdateTime":10,"classThumbnailUrl":"{base}/media/7.png"}],"categories":[{"id":"c"}],"detailTimestamp":1700})");
        folder.write("content/media/7.png", "cover");
        // The space and the plus sign show that %20 is decoded while a + in a path stays a plus.
        folder.write("content/kits/Drum + Bass/Sounds_OGG.zip", "archive");
        folder.write("content/lessons/7.json", "lessons");
        folder.write("content/tutorials/7.json", "[]");
        options.contentFolder = folder.path("content");
        options.stateFolder = folder.path("state");
        options.loginUser = "user";
        options.loginPassword = "password";
        options.testLabToken = "token";
        restart();
    }

    // emplace destroys the running service before it builds the next one, so the two never overlap
    // on the folders.
    void restart() { running.emplace(options, service::Server::Options()); }

    Answer send(const std::string& method, const std::string& target, const std::string& body = {},
                const std::string& bearer = {}) {
        httplib::Client client(running->getUrl());
        // Sends the target as the test spells it; otherwise the client could re-encode the escapes
        // that some tests depend on.
        client.set_url_encode(false);
        if (!bearer.empty())
            client.set_bearer_token_auth(bearer);
        httplib::Request request;
        request.method = method;
        request.path = target;
        request.body = body;
        const auto result = client.send(request);
        // A status of 0 means that no HTTP answer came, so it cannot be mistaken for a real one.
        return result ? Answer{result->status, result->body} : Answer{0, {}};
    }

    Answer get(const std::string& target) { return send("GET", target); }

    Answer logIn(const std::string& user, const std::string& password) {
        return send("POST", "/api/UserAccounts/login", jsonObject({{"username", user}, {"password", password}}));
    }

    // The body offers a second name and a shortId of its own. The tests expect the name passed in
    // to be kept, and an eight-character shortId instead of "mine".
    Answer saveKit(const std::string& key, const std::string& name) {
        return send("POST", "/api/userkits",
                    jsonObject({{"name", name}, {"key", key}, {"shortId", "mine"}, {"name", "music"}}));
    }

    // Cuts the server's address off the upload link, which leaves the path and query that send
    // takes, beginning for k1 with /upload/k1?signature=.
    std::string uploadTarget(const std::string& key) {
        return get("/credential?key=" + key).body.substr(running->getUrl().size());
    }

    static std::vector<std::string> keysOf(const rapidjson::Value& kits) {
        std::vector<std::string> keys;
        for (const auto& kit : kits.GetArray())
            keys.push_back(VLJson::getString(kit, "key"));
        return keys;
    }

    std::vector<std::string> community(const std::string& query) {
        return keysOf(VLJson::getArray(parseJson(get("/api/UserKits/community?" + query).body), "result"));
    }

    // Declared before the service and so destroyed after it: the files outlive the server that
    // uses them.
    test::TempFolder folder;
    service::Api::Options options;
    std::optional<service::Service> running;
};

TEST_F(ServiceTest, ServesTheSongsAndTellsAnUpToDateClientNothing) {
    const std::string cover = running->getUrl() + "/media/7.png";
    EXPECT_THAT(get("/api/fetch?version=1&timestamp=0&scopes=default,school").body, HasSubstr(cover));
    EXPECT_EQ(get("/api/fetch?timestamp=1700").body, R"({"kits":[],"categories":[],"detailTimestamp":1700})");
    EXPECT_EQ(get("/api/kits/7/details").text("classThumbnailUrl"), cover);
    EXPECT_EQ(get("/api/kits/7/lessons").body, "lessons");
    EXPECT_EQ(get("/api/kits/7/tutorial").body, "[]");
    EXPECT_EQ(get("/kits/Drum%20+%20Bass/Sounds_OGG.zip").body, "archive");
    EXPECT_EQ(get("/media/7.png").body, "cover");
    EXPECT_EQ(get("/getconfig/gdpr").body, R"({"is_request_in_eea_or_unknown":false})");
    for (const char* absent :
         {"/api/kits/8/details", "/api/kits/8/lessons", "/api/userKits/8", "/userkits/8", "/media/*", "/"})
        EXPECT_EQ(get(absent).status, 404) << absent;

    // Breaks the catalogue under a running service; the failure must show as 500, not as an empty
    // list.
    folder.write("content/catalogue.json", "{");
    EXPECT_EQ(get("/api/fetch?timestamp=0").status, 500);
}

TEST_F(ServiceTest, ReadsAndWritesNothingOutsideItsFolders) {
    const std::string secret = folder.write("secret.json", "{}");
    // The link's name lies inside the media folder but its target does not, so a check of the
    // path's text alone would let it through.
    fs::create_symlink(secret, folder.path("content/media/link"));
    for (const char* target : {"/media/../../secret.json", "/media/..%2F..%2Fsecret.json", "/kits/../catalogue.json",
                               "/kits/%2E%2E/%2E%2E", "/media/link", "/media/7.png%00", "/api/../..%2Fsecret"})
        EXPECT_EQ(get(target).status, 404) << target;
    EXPECT_EQ(get("/api/userKits/by?keys=[%22../../secret%22]").body, "[]");

    EXPECT_EQ(saveKit("../../evil", "Name").status, 400);
    EXPECT_EQ(get("/credential?key=..%2Fevil").status, 400);
    EXPECT_EQ(send("POST", "/api/../evil", "{}", "token").status, 404);
    EXPECT_FALSE(fs::exists(folder.path("state")));
}

TEST_F(ServiceTest, ASharedKitCanBeFoundAndDownloadedButNotOverwritten) {
    const std::string upload = uploadTarget("k1");
    EXPECT_EQ(send("PUT", "/upload/k1?signature=guess", "evil").status, 401);
    // A signature issued for k1 must not open k2.
    EXPECT_EQ(send("PUT", "/upload/k2" + upload.substr(upload.find('?')), "evil").status, 401);
    EXPECT_EQ(send("PUT", upload, "sounds").status, 200);
    const std::string shortId = saveKit("k1", "Night Drive").text("shortId");
    EXPECT_THAT(shortId, SizeIs(8));
    // The same link worked once. Now that the key has sounds it is refused, and the next line
    // expects no new link either.
    EXPECT_EQ(send("PUT", upload, "evil").status, 400);
    EXPECT_THAT(get("/credential?key=k1").body, Not(HasSubstr("http")));

    restart();
    EXPECT_EQ(get("/userkits/k1").body, "sounds");
    EXPECT_EQ(saveKit("k1", "Renamed").text("shortId"), shortId);
    // The one download above is counted once, and looking the kit up by shortId or by key adds
    // nothing to it.
    for (const auto& target : {"/api/userKits/" + shortId, "/share/" + shortId, std::string("/api/userKits/k1")})
        EXPECT_THAT(get(target).body, AllOf(HasSubstr(R"("name":"Renamed")"), HasSubstr(R"("downloads":1)")));
    EXPECT_THAT(keysOf(parseJson(get("/api/userKits/by?keys=[%22k0%22,%22k1%22]").body)), ElementsAre("k1"));
}

TEST_F(ServiceTest, TheCommunityIsPagedNewestFirstAndSearched) {
    // Kits 10 and 20 are the two named Deep House. With 22 kits and 20 to a page, the second page
    // holds 2 and 1.
    for (int i = 1; i <= 22; ++i)
        saveKit(std::to_string(i), i % 10 == 0 ? "Deep House" : "Other");
    EXPECT_THAT(community("skip=0&query="), SizeIs(20));
    EXPECT_THAT(community("skip=20&query="), ElementsAre("2", "1"));
    // Decodes to "p hOUSE", which matches in the middle of the name and without regard to case. In
    // the next query skip counts matches, not kits: two match and two are skipped.
    EXPECT_THAT(community("skip=0&query=p%20hOUSE"), ElementsAre("20", "10"));
    EXPECT_THAT(community("skip=2&query=house"), IsEmpty());
}

TEST_F(ServiceTest, ATutorialNeedsALoginAndThenReachesOtherClients) {
    const std::string tutorial = jsonObject({{"sequence", "[[1]]"}, {"tiles", R"([{"pad":1}])"}});
    EXPECT_EQ(logIn("user", "wrong").status, 401);
    // The link's signature comes from the service itself, but was made for an upload; like the
    // test lab's token it must not pass as a login.
    const std::string uploadToken = uploadTarget("k").substr(std::strlen("/upload/k?signature="));
    for (const auto& token : {std::string(), std::string("token"), uploadToken})
        EXPECT_EQ(send("PATCH", "/api/Kits/7?access_token=" + token, tutorial).status, 401);

    const std::string query = "?access_token=" + logIn("user", "password").text("id");
    EXPECT_EQ(send("PATCH", "/api/Kits/8" + query, tutorial).status, 404);
    EXPECT_EQ(send("PATCH", "/api/Kits/7" + query, R"({"tiles": "["})").status, 400);
    EXPECT_EQ(get("/api/kits/7/tutorial").body, "[]");
    EXPECT_EQ(send("PATCH", "/api/Kits/7" + query, tutorial).status, 200);

    EXPECT_EQ(get("/api/kits/7/tutorial").body, R"([{"pad":1}])");
    // Saving moved both times on by one, so a client that was up to date at 1700 now hears of the
    // change.
    EXPECT_THAT(get("/api/fetch?timestamp=1700").body,
                AllOf(HasSubstr(R"("tutorialUpdateTime":11)"), HasSubstr("1701")));
    // The file in the content folder stays untouched, although the saved tutorial is served in its
    // place.
    EXPECT_EQ(VLFile::readString(folder.path("content/tutorials/7.json")), "[]");
}

TEST_F(ServiceTest, KeepsFeedbackAndRecordedTests) {
    EXPECT_EQ(send("POST", "/api/feedbacks", "{").status, 400);
    EXPECT_THAT(send("POST", "/api/feedbacks", R"({"body": "More cowbell"})").text("createdAt"), EndsWith("Z"));
    EXPECT_THAT(VLFile::readString(fs::directory_iterator(folder.path("state/feedback"))->path()),
                HasSubstr("cowbell"));

    const std::string recorded = R"({"events":[]})";
    EXPECT_EQ(send("POST", "/api/korvo/3", recorded, "wrong").status, 401);
    EXPECT_EQ(get("/api/korvo/3").status, 404);
    EXPECT_EQ(send("POST", "/api/korvo/3", recorded, "token").status, 200);
    EXPECT_EQ(get("/api/korvo/3").body, recorded);
}

TEST_F(ServiceTest, UnsetSecretsOpenNothingAndAFailedWriteIsAnError) {
    options.loginUser = options.loginPassword = options.testLabToken = "";
    // A regular file where the state folder should be makes creating anything below it fail.
    options.stateFolder = folder.write("a file", "");
    restart();
    EXPECT_EQ(logIn("", "").status, 401);
    EXPECT_EQ(send("POST", "/api/korvo/3", "{}").status, 401);
    EXPECT_EQ(saveKit("k1", "Name").status, 500);
}

TEST_F(ServiceTest, ATakenPortIsRefused) {
    service::Server::Options taken;
    taken.port = std::stoi(running->getUrl().substr(running->getUrl().rfind(':') + 1));
    EXPECT_THROW(service::Service(options, taken), std::runtime_error);
}

} // namespace
