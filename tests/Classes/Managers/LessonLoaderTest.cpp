/*
 * Drives the loader against a test service and collects its answers as texts: "loaded" with the id
 * on success, the error message otherwise. A readable lesson file on disk is answered at once; a
 * missing, dirty or damaged one needs a download, so load steps the engine until an answer arrives
 * and checks that the overlay has gone.
 */
#include "support/AppManagerFixture.h"

#include "Managers/KRV/KRVKitLessonLoader.h"
#include "Misc/VLFile.h"
#include "Scene/VLBaseScene.h"
#include "UI/VLLoadComponent.h"

using testing::ElementsAre;
using testing::IsEmpty;

class LessonLoader : public AppManagerFixture {
protected:
    void SetUp() override {
        start();
        engine.show(engine::create<VLBaseScene>());
        service_.write("lessons/1.json", Lessons);
        service_.write("lessons/2.json", Lessons);
    }

    void request(const std::string& id) {
        loader_.createKitLesson(
            kit(id), [this, id](const auto&) { answers_.push_back("loaded " + id); },
            [this](const std::string& message) { answers_.push_back(message); });
    }

    std::string load(const std::string& id) {
        answers_.clear();
        request(id);
        EXPECT_TRUE(engine.stepUntil([&] { return !answers_.empty(); }));
        EXPECT_FALSE(VLLoadComponent::isUp());
        return answers_.at(0);
    }

    KRVKitLessonLoader loader_;
    Texts answers_;
};

TEST_F(LessonLoader, DownloadsOnlyWhatIsMissingOrOutOfDate) {
    request("1");
    // The answer is there without a step of the engine, as the lessons of kit 1 are installed with
    // it.
    EXPECT_THAT(answers_, ElementsAre("loaded 1"));
    EXPECT_THAT(service_.requests("/api/kits"), IsEmpty());

    EXPECT_EQ(load("2"), "loaded 2");
    kit("1")->markLessonsDirty();
    EXPECT_EQ(load("1"), "loaded 1");
    EXPECT_FALSE(kit("1")->isLessonsDirty());
    EXPECT_EQ(service_.requests("/api/kits").size(), 2u);
}

TEST_F(LessonLoader, AFailureIsReportedAndLeavesTheLessonsOutOfDate) {
    kit("1")->markLessonsDirty();
    service_.answer("/api/kits", service::InternalError);
    EXPECT_NE(load("1"), "loaded 1");
    EXPECT_EQ(VLFile::readString(paths()->getLessonPath(kit("1"))), Lessons);

    for (const char* damaged : {"<html>", R"({"lessons": [{"type": "unheard of"}]})"}) {
        service_.answer("/api/kits", service::Ok, damaged);
        EXPECT_EQ(load("1"), "app.class.cannot_read_lessons");
    }
    EXPECT_TRUE(kit("1")->isLessonsDirty());
}

TEST_F(LessonLoader, ADamagedFileIsFetchedAgainWhileTheServiceHasIt) {
    write(paths()->getLessonPath(kit("1")), R"({"lessons": [{"st)");
    // The lessons are not marked dirty here; the unreadable file alone leads to the requests.
    service_.answer("/api/kits", service::InternalError);
    EXPECT_EQ(load("1"), "app.general.download_refused");

    service_.recover();
    EXPECT_EQ(load("1"), "loaded 1");
    EXPECT_EQ(VLFile::readString(paths()->getLessonPath(kit("1"))), Lessons);
    EXPECT_EQ(service_.requests("/api/kits").size(), 2u);
}

TEST_F(LessonLoader, ACancelledDownloadAnswersNobodyAndTakesItsOverlayAway) {
    kit("1")->markLessonsDirty();
    request("1");
    EXPECT_TRUE(VLLoadComponent::isUp());
    loader_.cancelDownload();
    EXPECT_FALSE(VLLoadComponent::isUp());

    request("1");
    EXPECT_EQ(load("2"), "loaded 2");
    // load cleared the answers before it asked for kit 2, while the request for kit 1 was still
    // open. Five more steps give a late answer for kit 1 the time to show itself.
    engine.step(5);
    EXPECT_THAT(answers_, ElementsAre("loaded 2"));
}
