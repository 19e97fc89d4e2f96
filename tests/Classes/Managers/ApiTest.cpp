/*
 * Runs the calls of VLPadsApi against a test service whose replies can be set, and checks what
 * reaches the callback, the requests and the database. The calls are asynchronous, so await()
 * hands in a callback and steps the engine until it has fired. A test that starts the app a second
 * time fetches its kits afresh from the database and so sees what was stored.
 */
#include "support/AppManagerFixture.h"

#include "Managers/VLPadsApi.h"
#include "Misc/VLFile.h"
#include "Misc/VLZip.h"
#include "Network/VLTransferLimits.h"

#include <optional>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using namespace testing;

class Api : public AppManagerFixture {
protected:
    void SetUp() override { start(); }

    VLPadsApi* api() const { return app_->getApi(); }

    /// Starts `request` with a callback, and waits for what that is given.
    template <class Result, class Request>
    Result await(Request request) {
        // The callback writes into this frame, so the wait comes before the return. If no answer
        // arrives, the expectation fails and a default Result is returned, such as false or a null
        // pointer.
        std::optional<Result> result;
        request([&](const auto& value) { result = value; });
        EXPECT_TRUE(engine.stepUntil([&] { return result.has_value(); }));
        return result.value_or(Result());
    }

    bool upload(VLUserKit* userKit) {
        return await<bool>(
            [&](auto done) { api()->uploadCommunityKit(userKit, [done](VLUserKit*, bool ok) { done(ok); }); });
    }

    VLUserKitList community(const std::string& query) {
        return await<VLUserKitsResponse>([&](auto done) { api()->fetchCommunityKits(0, query, done); }).kits;
    }

    engine::RefPtr<VLUserKit> fetchUserKit(const std::string& id) {
        return await<engine::RefPtr<VLUserKit>>([&](auto done) { api()->fetchUserKit(id, done); });
    }
};

TEST_F(Api, AReplyPastTheMostOfItsKindIsStoppedWithAClearError) {
    // Each body is one MiB over its limit, and the two log lines show that the limit depends on
    // the kind of request.
    service_.flood("/api/fetch", VLTransferLimits::Catalogue + VLTransferLimits::MiB);
    service_.flood("/api/userKits", VLTransferLimits::Reply + VLTransferLimits::MiB);
    const auto fetched = await<engine::RefPtr<VLFetchResponse>>([&](auto done) { api()->fetchKits(0, done); });
    EXPECT_EQ(fetched, nullptr);
    EXPECT_EQ(fetchUserKit("big"), nullptr);
    EXPECT_THAT(log(), AllOf(Contains(HasSubstr("larger than 32 MiB")), Contains(HasSubstr("larger than 8 MiB"))));

    // A catalogue may be larger than the other replies.
    service_.answer("/api/fetch", service::Ok,
                    R"({"kits": [{"id": 1}], "detailTimestamp": 5)" + std::string(VLTransferLimits::Reply, ' ') + "}");
    // The padding alone is as long as the limit for other replies. Spaces before the closing brace
    // keep the JSON valid, so a time stamp of 5 shows that the whole body was read and parsed.
    const auto whole = await<engine::RefPtr<VLFetchResponse>>([&](auto done) { api()->fetchKits(0, done); });
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->fetchTimestamp, 5);
}

TEST_F(Api, AReplyThatIsNoCatalogueIsAFailedFetch) {
    for (const char* reply :
         {"[]", "null", "42", R"("kits")", R"({"kits": "x", "detailTimestamp": 300})",
          R"({"kitr": [], "detailTimestamp": 300})", R"({"kits": [], "detailTimestamp": "300"})",
          R"({"kits": [], "categories": {}, "detailTimestamp": 300})",
          // Catalogues with no kit to use.
          R"({"kits": [], "detailTimestamp": 300})", R"({"kits": [null, 1, "x", [], {}], "detailTimestamp": 5})",
          R"({"kits": [{"id": 4, "name": "Gone", "deleted": true}], "detailTimestamp": 300})"}) {
        // Asked with time stamp 0, each of these has to yield null: a wrong top-level type, a
        // missing or mistyped field, or a list without one usable kit.
        service_.answer("/api/fetch", service::Ok, reply);
        EXPECT_EQ(await<engine::RefPtr<VLFetchResponse>>([&](auto done) { api()->fetchKits(0, done); }), nullptr)
            << reply;
    }
    // 20 << 20 is 20,971,520 bytes, which is below the 32 MiB for a catalogue, so it is not the
    // transfer limit that refuses this one.
    const std::string longName(20 << 20, 'n');
    service_.answer("/api/fetch", service::Ok,
                    R"({"kits": [{"id": 4, "name": ")" + longName + R"("}], "detailTimestamp": 5})");
    EXPECT_EQ(await<engine::RefPtr<VLFetchResponse>>([&](auto done) { api()->fetchKits(0, done); }), nullptr);

    // At the time stamp asked with, nothing has changed.
    service_.answer("/api/fetch", service::Ok, R"({"kits": [], "detailTimestamp": 300})");
    const auto unchanged = await<engine::RefPtr<VLFetchResponse>>([&](auto done) { api()->fetchKits(300, done); });
    ASSERT_NE(unchanged, nullptr);
    EXPECT_EQ(unchanged->fetchTimestamp, 300);
}

TEST_F(Api, AnUploadedKitCanBeFoundAndDownloadedAndIsNotSentTwice) {
    VLUserKit* own = addUserKit("u-1");
    // The ampersand and the hash have a meaning in a URL, so the search for this name further down
    // works only if the query is escaped.
    own->setName("R&B #1");
    ASSERT_TRUE(upload(own));
    const std::string shortId = own->getShortId();
    EXPECT_THAT(shortId, testing::Not(IsEmpty()));
    EXPECT_THAT(
        java.calls("AnalyticsEvent.send"),
        ElementsAre(Texts{"user_kit_upload_started"}, Texts{"user_kit_upload_finalized", "status=\"complete\""}));

    const test::TempFolder received;
    ASSERT_TRUE(VLZip::unzip(received.write("kit.zip", service_.requests("/upload").at(0).body), received.path()));
    EXPECT_EQ(VLFile::readString(received.path("pad1_p.ogg")), "snare");
    EXPECT_EQ(VLFile::readString(received.path("u-1.txt")), PadsData);

    start();
    EXPECT_EQ(db()->getUserKit("u-1")->getShortId(), shortId);
    // The second upload reports success, yet the credential count stays at one, so nothing was
    // sent again.
    EXPECT_TRUE(upload(db()->getUserKit("u-1")));
    EXPECT_EQ(service_.requests("/credential").size(), 1u);

    EXPECT_EQ(fetchUserKit(shortId)->getId(), "u-1");
    EXPECT_TRUE(community("R&B #1").at(0)->isDownloaded());
    EXPECT_THAT(community("R&B #2"), IsEmpty());
    // The quote in the first key would end its string early if it were not escaped. The key
    // matches no kit and is simply absent from the result.
    EXPECT_THAT(ids(await<VLUserKitsResponse>([&](auto done) {
                        api()->fetchUserKitByKeys({"x\"", "u-1"}, done);
                    }).kits),
                ElementsAre("u-1"));
}

TEST_F(Api, AnUploadFailsWhereverItsChainBreaks) {
    const engine::RefPtr own(addUserKit("u-1"));
    for (const char* step : {"/credential", "/upload", "/api/userkits"}) {
        service_.answer(step, service::InternalError);
        EXPECT_FALSE(upload(own)) << step;
        service_.recover();
    }
    // With a sound file gone the upload fails although the service works again, and none of the
    // four failures may leave a short id behind.
    VLFile::remove(paths()->getSoundPath(own, 0, "p"));
    EXPECT_FALSE(upload(own));
    EXPECT_THAT(own->getShortId(), IsEmpty());
    EXPECT_THAT(java.calls("AnalyticsEvent.send").back(), ElementsAre("user_kit_upload_finalized", "status=\"error\""));
}

TEST_F(Api, ARequestKeepsItsKitAliveAndSavesTheRecordAloneWhenNoPlaceIsNamed) {
    // This reply names no place to upload to, so the chain skips /upload and goes on to save the
    // record.
    service_.answer("/credential", service::Ok, "nothing to send");
    service_.answer("/api/userkits", service::Ok, R"({"shortId": "abc"})");
    auto unheld = engine::makeRef<VLUserKit>();
    unheld->setId("u-1");

    EXPECT_TRUE(await<bool>([&](auto done) {
        api()->getCredential(unheld, [done](VLUserKit*, bool ok) { done(ok); });
        // A count above 1 shows that the pending request holds a reference of its own. The reset
        // then drops the test's reference, and the callback must still come.
        EXPECT_GT(unheld->getReferenceCount(), 1);
        unheld.reset();
    }));
    EXPECT_EQ(db()->getUserKit("u-1")->getShortId(), "abc");
    EXPECT_THAT(service_.requests("/upload"), IsEmpty());
}

TEST_F(Api, OnlyAKitGetsFromADetailsReplyIntoTheCatalogue) {
    const auto details = [&](const std::string& reply) {
        service_.answer("/api/kits/2/details", service::Ok, reply);
        return await<engine::RefPtr<VLKit>>([&](auto done) { api()->fetch("2", done); });
    };
    // An id given as text is refused like the other replies, and none of them may add to the two
    // kits in the catalogue.
    for (const char* reply : {"not JSON", "[]", R"({"error": "gone"})", R"({"id": "2"})"})
        EXPECT_FALSE(details(reply)) << reply;
    EXPECT_EQ(db()->getKits().size(), 2u);

    EXPECT_TRUE(details(R"({"id": 2, "name": "Day Drive"})"));
    EXPECT_EQ(kit("2")->getName(), "Day Drive");

    // 3000000000 is above 2147483647, the largest signed 32-bit number, so the id must not pass
    // through a 32-bit int on its way.
    service_.answer("/api/kits/3000000000/details", service::Ok, R"({"id": 3000000000, "name": "Far"})");
    EXPECT_TRUE(await<engine::RefPtr<VLKit>>([&](auto done) { api()->fetch("3000000000", done); }));
    EXPECT_EQ(kit("3000000000")->getName(), "Far");
}

TEST_F(Api, AUserKitReplyMayBeAList) {
    service_.answer("/api/userKits/two", service::Ok, R"([{"key": "first"}, {"key": "second"}])");
    service_.answer("/api/userKits/none", service::Ok, "[]");
    EXPECT_EQ(fetchUserKit("two")->getId(), "first");
    EXPECT_FALSE(fetchUserKit("none"));
    EXPECT_FALSE(fetchUserKit("unknown"));
}

TEST_F(Api, ATutorialGoesUpOnlyAfterALogin) {
    publish(R"({"detailTimestamp": 100, "kits": [{"id": 1}]})");
    write(paths()->getTutorialPath(kit("1")), "[]");
    const auto uploadTutorial = [&] { return await<bool>([&](auto done) { api()->uploadTutorial(kit("1"), done); }); };
    EXPECT_TRUE(uploadTutorial());

    // A login reply of {} carries no token, so the second upload stops there and the PATCH count
    // stays at one.
    service_.answer("/api/UserAccounts/login", service::Ok, "{}");
    EXPECT_FALSE(uploadTutorial());
    const auto patches = service_.requests("/api/Kits/1?access_token=");
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].method, "PATCH");
}

TEST_F(Api, ConsentIsRequiredUnlessTheGeoCheckSaysOtherwise) {
    // Consent is waived only by a readable answer with status Ok that does not say true. An
    // unreadable body or an error status counts as required.
    const std::tuple<int, const char*, bool> cases[] = {
        {service::Ok, R"({"is_request_in_eea_or_unknown": true})", true},
        {service::Ok, "{}", false},
        {service::Ok, "<html>", true},
        {service::NotFound, "{}", true},
    };
    for (const auto& [status, body, required] : cases) {
        service_.answer("/getconfig/gdpr", status, body);
        EXPECT_EQ(await<bool>([&](auto done) { api()->checkGDPRRequirement(done); }), required) << status << body;
    }
}

TEST_F(Api, FeedbackCountsAsSentWhenTheServerHasDatedIt) {
    const auto send = [&] {
        return await<bool>([&](auto done) { api()->sendFeedback("a@b.c", "More \"bass\"", done); });
    };
    EXPECT_TRUE(send());
    EXPECT_THAT(
        service_.requests("/api/feedbacks").at(0).body,
        StartsWith(
            R"({"email":"a@b.c","body":"More \"bass\"","platform":"Android","app":{"identity":"KORVO","version":")"));

    // An empty date counts as none, so the call reports failure even though the status is Ok.
    service_.answer("/api/feedbacks", service::Ok, R"({"createdAt": ""})");
    EXPECT_FALSE(send());
}
