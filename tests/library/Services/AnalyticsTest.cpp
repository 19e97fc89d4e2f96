/*
 * Sends analytics events and starts attribution, then reads back what crossed to Java, what was
 * logged and what the local log file holds. Events collect named parameters and hand them over in
 * name order, each with its type. Attribution depends on a config file and on the consent given to
 * initialize, and the tests go through its states one after the other, since the tracker is a
 * shared object that carries over from step to step.
 */
#include "Analytics/VLAnalytics.h"

#include "Analytics/VLAdjust.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Misc/VLFile.h"
#include "attribution/Tracker.h"
#include "engine/FileUtils.h"
#include "engine/Jni.h"
#include "support/Platform.h"
#include "support/TempFolder.h"

using namespace testing;

namespace {

class AnalyticsTest : public test::Platform {
protected:
    std::string localLog() const {
        // Flushed first, so that the file read next holds the lines logged so far.
        engine::jni::callStatic("com/velmostudios/velmolib/desktop/LocalLog", "flush");
        return VLFile::readString(engine.path("logs/korvo.log"));
    }
};

TEST_F(AnalyticsTest, ParametersCrossWithTheirTypesInNameOrder) {
    VLAnalytics::shared()->initialize();
    // "int" is set twice: the second value is sent and one complaint is logged. "none" has no
    // value and is left out of the event.
    VLAnalyticsEvent("tap")
        .set("text", "🥁")
        .set("real", 0.5f)
        .set("int", 1)
        .set("int", 2)
        .set("flag", true)
        .set("none", {})
        .send();
    VLAnalytics::shared()->setCurrentScreen("menu");
    KRVAnalytics::lessonFinished("Kit", 2, 85, 3, "easy");
    KRVAnalytics::lessonSelected("Kit", "close", -1);
    KRVAnalytics::setCurrentKit("Kit");

    EXPECT_THAT(java.history(), IsSupersetOf({"Analytics.initialize()", "Analytics.setUserProperty(kit_name, Kit)"}));
    // Text arrives in quotes and numbers and flags without. The lesson number is sent as text,
    // also when it is -1, while score and stars are sent as numbers.
    EXPECT_THAT(
        java.calls("AnalyticsEvent.send"),
        ElementsAre(ElementsAre("tap", "flag=true", "int=2", "real=0.5", R"(text="🥁")"),
                    ElementsAre("screen_view", R"(screen_name="menu")"),
                    ElementsAre("lesson_finished", R"(difficulty="easy")", R"(kit_name="Kit")", R"(lesson_number="2")",
                                "score=85", "star_number=3"),
                    ElementsAre("lesson_selected", R"(action="close")", R"(kit_name="Kit")", R"(lesson_number="-1")")));
    EXPECT_THAT(log(), Contains(HasSubstr("Could not set a value of parameter more than once.")).Times(1));
    EXPECT_THAT(localLog(), HasSubstr(R"(analytics screen_view screen_name="menu")"));
}

TEST_F(AnalyticsTest, AttributionFollowsTheConfigFileAndTheConsent) {
    const test::TempFolder assets;
    // Points asset lookups at an empty folder, so that the first start finds no config file.
    engine::FileUtils::shared()->setAssetFolder(assets.path());
    auto& tracker = *attribution::Tracker::shared();

    VLAdjust::shared()->initialize(true);
    // Pausing before anything has started must add no log line; the check below still expects the
    // config message to be the last one.
    tracker.pause();
    EXPECT_THAT(log().back(), HasSubstr("Adjust not initialized because config file was not found."));
    EXPECT_FALSE(tracker.getOptions());

    // The token is a number instead of text. The session fails, but the tracker already has its
    // options, including the consent.
    assets.write("config/adjust.json", R"({"token": 7})");
    VLAdjust::shared()->initialize(true);
    EXPECT_THAT(log().back(), HasSubstr("Adjust session FAILURE."));
    EXPECT_TRUE(tracker.getOptions()->allowIdfaReading);

    assets.write("config/adjust.json", R"({"token": "hunter2"})");
    // Started without consent this time, which the local log has to state.
    VLAdjust::shared()->initialize(false);
    EXPECT_EQ(VLAdjust::shared()->getConfig()->getToken(), "hunter2");
    // The link carries the token in its query, so the handler accepts it and the log still has to
    // hide it.
    EXPECT_TRUE(tracker.getOptions()->onDeferredDeepLink("korvo://kit?token=hunter2"));
    tracker.pause();
    tracker.resume();
    // Nothing is sent, so nothing says that a session succeeded.
    EXPECT_THAT(log(), Not(Contains(HasSubstr("SUCCESS"))));
    // Expects the start, the link, the pause and the resume in that order, with the token nowhere
    // in the file.
    EXPECT_THAT(localLog(),
                AllOf(ContainsRegex("production, without the advertising identifier. No session is sent.*korvo.*"
                                    "Paused.*Resumed"),
                      Not(HasSubstr("hunter2"))));
}

} // namespace
