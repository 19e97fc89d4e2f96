/*
 * Runs the API client against a local test service and compares what reaches the callbacks, or the
 * service, with what is expected. Most tests set up the service's replies, send through exchange
 * and match one string: compact JSON for success, or code and text for an error. In those errors a
 * positive code is the HTTP status, 0 a transfer that failed and -1 a body that is not JSON.
 */
#include "API/VLBaseAPI.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "Misc/VLJson.h"
#include "Network/VLUrl.h"
#include "engine/HttpClient.h"
#include "support/Platform.h"
#include "support/Service.h"

using namespace testing;
using Type = engine::HttpRequest::Type;

namespace {

// Puts the configured service address before a path, so the get helper follows whichever service
// the settings point at. Tests that need a full address call makeRequest instead.
class Client : public VLBaseAPI {
    std::string makeUrl(const std::string& path) override { return VLSettings::get(VLServiceSettings::ApiUrl) + path; }
};

class VLBaseAPITest : public test::Platform {
protected:
    /// The reply as compact JSON, or the error's code and text.
    std::string exchange(const VLBaseAPI::Request& request) {
        // A list rather than a single value, so that a second callback for the same request shows
        // up. Settling after the first outcome gives a late one time to arrive.
        std::vector<std::string> outcomes;
        client.sendJSONRequest(
            request, [&](const rapidjson::Document& reply) { outcomes.push_back(VLJson::toString(reply)); },
            [&](int code, const std::string& message) { outcomes.push_back(std::to_string(code) + " " + message); });
        EXPECT_TRUE(engine.stepUntil([&] { return !outcomes.empty(); }));
        settle();
        EXPECT_THAT(outcomes, SizeIs(1));
        return outcomes.empty() ? "" : outcomes[0];
    }

    std::string get(const std::string& path) { return exchange(client.makeGETRequest(path)); }

    Client client;
};

TEST_F(VLBaseAPITest, OnlyAWholeJsonReplyWithAGoodStatusSucceeds) {
    test::Service service;
    service.write("media/whole.json", R"({"cut": "in the middle"})");
    // The reply starts with the three bytes of the UTF-8 byte order mark, which the parser has to
    // skip, and its status is 201 rather than 200.
    service.answer("/created", 201, "\xEF\xBB\xBF{\"a\": 1}");
    service.answer("/broken", 500, "{}");
    service.answer("/text", 200, "hello");
    service.answer("/empty", 200);
    // The file is valid JSON, but the transfer ends early. That must count as a failed transfer,
    // not as a parse error.
    service.cutShort("/media");
    service.redirect("/moved", service.url("/created"));
    service.redirect("/loop", service.url("/loop"));

    // The body of "/broken" is valid JSON, so its case shows that the status decides first.
    // Prefixes are compared because the rest of a transfer error's text is not fixed here.
    const std::pair<const char*, const char*> cases[] = {
        {"/created", R"({"a":1})"},
        {"/moved", R"({"a":1})"},
        {"/unknown", "404 "},
        {"/broken", "500 "},
        {"/text", "-1 Could not parse JSON file."},
        {"/empty", "-1 Could not parse JSON file."},
        {"/media/whole.json", "0 "},
        {"/loop", "0 "},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_THAT(get(path), StartsWith(expected)) << path;
}

TEST_F(VLBaseAPITest, ASilentServerTimesOut) {
    test::Service service;
    service.stall("/");
    engine::HttpClient::shared()->setReadTimeout(0.2);
    EXPECT_THAT(get("/getconfig/gdpr"), AllOf(StartsWith("0 "), HasSubstr("Timeout")));
}

TEST_F(VLBaseAPITest, CertificatesAreVerified) {
    {
        const test::Service stranger({.tls = true, .trusted = false});
        EXPECT_THAT(get("/getconfig/gdpr"), AllOf(StartsWith("0 "), HasSubstr("certificate")));
        // The handshake fails before any request is sent, so the service must have seen none.
        EXPECT_THAT(stranger.requests(), IsEmpty());
    }
    const test::Service trusted({.tls = true});
    EXPECT_EQ(get("/getconfig/gdpr"), R"({"is_request_in_eea_or_unknown":false})");

    std::string otherName = trusted.url("/getconfig/gdpr");
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(exchange(client.makeRequest(Type::Get, otherName)), StartsWith("0 "));
}

TEST_F(VLBaseAPITest, LocalFilesAreOutOfReachEvenThroughARedirect) {
    test::Service service;
    const std::string file = "file://" KORVO_SHARE_DIR "/assets/config/ads.json";
    // The file is tried directly and as a redirect's target, since a limit on the first address
    // alone would not cover the second.
    service.redirect("/out", file);
    EXPECT_THAT(exchange(client.makeRequest(Type::Get, file)), StartsWith("0 "));
    EXPECT_THAT(get("/out"), StartsWith("0 "));
}

TEST_F(VLBaseAPITest, MethodHeadersAndBodyArriveAsBuilt) {
    test::Service service;
    service.answer("/", 200, "{}");
    service.redirect("/old", service.url("/new"));
    // The length is given because the text holds a NUL; without it the string would end after "a".
    const std::string binary("a\0\xFF", 3);
    exchange(client.makePOSTRequest("/post", R"({"a":1})", "secret"));
    exchange(client.makePOSTRequest("/post", "{}", ""));
    exchange(client.makeRequest(Type::Put, service.url("/old"), "application/octet-stream", binary));
    exchange(client.makeRequest(Type::Patch, service.url("/patch"), "application/json", "[]"));
    exchange(client.makeRequest(Type::Delete, service.url("/delete")));

    // Five exchanges give six entries, because the redirected PUT arrives twice with its method
    // and body unchanged. An empty token still sends the "Bearer" word, while makeRequest sends no
    // authorization.
    std::vector<std::string> seen;
    for (const auto& request : service.requests())
        seen.push_back(request.method + request.target + "|" + request.authorization + "|" + request.body);
    EXPECT_THAT(seen, ElementsAre(R"(POST/post|Bearer secret|{"a":1})", "POST/post|Bearer|{}", "PUT/old||" + binary,
                                  "PUT/new||" + binary, "PATCH/patch||[]", "DELETE/delete||"));
    EXPECT_EQ(service.requests()[0].contentType, "application/json");
}

TEST_F(VLBaseAPITest, EmptyingTheCallbackDropsTheOutcome) {
    const test::Service service;
    auto request = client.makeGETRequest("/getconfig/gdpr");
    client.sendStringRequest(
        request, [](auto&) { ADD_FAILURE(); }, [](int, auto&) { ADD_FAILURE(); });
    // The callback is emptied after sending but before the engine steps, so the outcome is still
    // to come. A reference count of 1 then means that just this test holds the request and the
    // exchange is over.
    request->setResponseCallback({});
    EXPECT_TRUE(engine.stepUntil([&] { return request->getReferenceCount() == 1; }));
}

TEST_F(VLBaseAPITest, TheBundledNameReachesWhicheverServiceIsInUse) {
    // The stored address never changes, while each round starts a new service with other content.
    // Getting "[1]" and then "[2]" shows that the name is resolved at each request.
    const auto stored = std::string(VLServiceSettings::BundledUrl) + "/media/cover.json";
    for (const char* content : {"[1]", "[2]"}) {
        test::Service service;
        service.write("media/cover.json", content);
        EXPECT_EQ(exchange(client.makeRequest(Type::Get, stored)), content);
    }
    // An unsupported scheme, an IPv6 bracket that is not closed, and a port one above the highest,
    // 65535.
    for (const char* malformed : {"ftp://example.com", "http://[::1", "http://example.com:65536"})
        EXPECT_FALSE(VLServiceSettings::pointAt(malformed)) << malformed;
    EXPECT_TRUE(VLServiceSettings::pointAt("https://example.com/"));
    // The address was given with a trailing slash, and the result must not have two.
    EXPECT_EQ(VLSettings::get(VLServiceSettings::KitStorageUrl), "https://example.com/kits/");
}

TEST_F(VLBaseAPITest, SecretsStayOutOfTheLogAndTheBreadcrumbs) {
    const test::Service service;
    get("/api/Kits/7?access_token=hunter2");
    EXPECT_THAT(log(), Contains(HasSubstr("Starting request to url " + service.url("/api/Kits/7?access_token=***"))));
    EXPECT_THAT(log(), Each(Not(HasSubstr("hunter2"))));
    EXPECT_THAT(java.history(), Each(Not(HasSubstr("hunter2"))));

    // Credentials reach to the last @ before the path, so "me:p@ss" goes whole and the @ in "a@b"
    // stays. Parameters are masked by name in the query and the fragment, even when empty, while
    // "key=7", the bare "flag" and "token=1" within the path are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"https://me:p@ss@host/a@b?x=1", "https://***@host/a@b?x=1"},
        {"http://h/up?X-Amz-Signature=abc&key=7&token=&flag#id_token=z",
         "http://h/up?X-Amz-Signature=***&key=7&token=***&flag#id_token=***"},
        {"http://h/token=1/fetch?scopes=default,school", "http://h/token=1/fetch?scopes=default,school"},
    };
    for (const auto& [url, masked] : cases)
        EXPECT_EQ(VLUrl::maskSecrets(url), masked);
}

} // namespace
