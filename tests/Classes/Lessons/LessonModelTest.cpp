/*
 * Covers the lesson data from file to feedback: parsing a lessons file, judging whether a lesson
 * can run, searching its steps, storing a kit's progress and choosing the message for a result.
 * The parser tests go through the fixture's parse, which hands the JSON document and a sparsely
 * filled kit to VLKitLessonParser. Reported errors are read from the recorded Java calls, and
 * progress from the shared user data.
 */
#include "Components/Lessons/VLLessonMessages.h"
#include "Misc/VLUserData.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/Lessons/VLKitLessonParser.h"
#include "Models/VLPadsKit.h"
#include "support/Engine.h"
#include "support/Java.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using Progress = KRVKitLessonUtils;

namespace {

class LessonModelTest : public testing::Test {
protected:
    LessonModelTest() {
        kit->setId("7");
        // Pad numbers in a file are one higher than these indexes: pads 1, 24 and 25 exist, and
        // pad 2 does not. The gaps and the pad past 24 are what the canRun cases below rely on.
        for (const int index : {0, 23, 24})
            kit->pads[index] = engine::makeRef<VLPad>();
    }

    // The text must be well-formed JSON, or the expectation here fails. A null result therefore
    // means that the parser refused the shape of the content.
    std::shared_ptr<KRVKitLesson> parse(const std::string& json) {
        auto document = VLJson::document();
        EXPECT_TRUE(VLJson::parse(json, document)) << json;
        return VLKitLessonParser().parse(document, kit);
    }

    test::Engine engine;
    test::Java java{engine.path()};
    engine::RefPtr<VLPadsKit> kit = engine::makeRef<VLPadsKit>();
};

} // namespace

TEST_F(LessonModelTest, ReadsALessonsFileLeniently) {
    const auto lessons = parse(R"({"bpm": 120, "lessons": [
        {"duration": 8.5, "steps": [{"time": 1, "pad": 3, "mobile_finger": "left_thumb", "tablet_finger": "right_index"},
                                    {"pad": 101, "mobile_finger": "nose"}, {}]},
        {"type": "showtime_full"}, {"type": "showtime_partial"}]})");
    ASSERT_TRUE(lessons);
    // 60 seconds / 120 beats = 0.5.
    EXPECT_FLOAT_EQ(lessons->getBeatDuration(), 0.5f);
    ASSERT_EQ(lessons->getLessons().size(), 3u);

    const VLLesson& first = lessons->getLesson(0);
    EXPECT_EQ(first.duration, 8.5f);
    EXPECT_FALSE(first.isShowtime());
    // Fields in order: pad, time, mobile finger, tablet finger. Absent numbers become 0, and an
    // absent or unknown finger such as "nose" becomes None.
    EXPECT_THAT(first.steps, ElementsAre(testing::FieldsAre(3, 1, VLFinger::LeftThumb, VLFinger::RightIndex),
                                         testing::FieldsAre(101, 0, VLFinger::None, VLFinger::None),
                                         testing::FieldsAre(0, 0, VLFinger::None, VLFinger::None)));
    EXPECT_TRUE(lessons->getLesson(1).isMajorShowtime());
    EXPECT_TRUE(lessons->getLesson(2).isMinorShowtime());
}

TEST_F(LessonModelTest, AFileOfAnotherShapeFailsWholeAndIsReported) {
    // One bad part rejects the whole file, even next to a good lesson. An unknown lesson type is
    // an error here, unlike an unknown finger, and so is a missing or empty lesson list.
    for (const char* json :
         {R"({"lessons": [{}, {"type": "encore"}]})", R"({"lessons": "x"})", R"([{"steps": []}])",
          R"({"bpm": "fast", "lessons": [{}]})", R"({"lessons": [{}, 7]})", R"({"lessons": [{"duration": "long"}]})",
          R"({"lessons": [{"steps": {"pad": 1}}]})", R"({"lessons": [{"steps": [{"pad": "1"}]}]})",
          R"({"lessons": [{"steps": [3]}]})", R"({"bpm": 90, "lessons": []})", R"({"bpm": 90})"}) {
        // Forgets the reports of earlier rounds, so that the one found below belongs to this JSON.
        java.forgetCalls();
        EXPECT_FALSE(parse(json)) << json;
        EXPECT_THAT(java.history(), testing::Contains(HasSubstr("Velmolib - KitLessonParser error - "))) << json;
    }
}

// These files all parse; the lesson is refused only by canRun. A lesson runs if tempo and duration
// are above zero, at least one step is a real pad, and the pads pressed are whole numbers from 1
// to 24 that the kit has. So 2.4e1 passes as 24, while 1.5, 1e300 and a step without a pad (0)
// don't. Pad 100 needs no pad in the kit but isn't enough alone.
TEST_F(LessonModelTest, KnowsWhichLessonsCannotRun) {
    const struct {
        const char* bpm;
        const char* duration;
        const char* steps;
        bool runs;
    } cases[] = {
        {"90", "4", R"({"pad": 100}, {"pad": 1}, {"pad": 24})", true},
        {"90", "4", R"({"pad": 100.0}, {"pad": 1.0}, {"pad": 2.4e1})", true},
        {"90", "4", R"({"pad": 1}, {"pad": 1.5})", false},
        {"90", "4", R"({"pad": 1}, {"pad": 1e300})", false},
        {"0", "4", R"({"pad": 1})", false},
        {"-90", "4", R"({"pad": 1})", false},
        {"90", "0", R"({"pad": 1})", false},
        {"90", "4", R"({"pad": 100})", false},
        {"90", "4", R"({"pad": 1}, {"pad": 2})", false},
        {"90", "4", R"({"pad": 1}, {"pad": 25})", false},
        {"90", "4", R"({"pad": 1}, {})", false},
    };
    for (const auto& [bpm, duration, steps, runs] : cases) {
        const std::string json =
            std::string(R"({"bpm": )") + bpm + R"(, "lessons": [{"duration": )" + duration + R"(, "steps": [)" + steps;
        const auto lessons = parse(json + "]}]}");
        EXPECT_EQ(lessons->canRun(0), runs) << json;
        // The file holds one lesson, so index 1 is out of range and gives false.
        EXPECT_FALSE(lessons->canRun(1));
    }
}

TEST(VLLesson, SearchesItsSteps) {
    const VLLesson lesson{{{101}, {3}, {5}, {3}}};
    // Steps hold pad numbers, but the searches use pad indexes: pads 3 and 5 come out as 2 and 4,
    // without repeats and without the page step 101.
    EXPECT_THAT(lesson.getPadsInUse(), ElementsAre(2, 4));
    EXPECT_EQ(lesson.findPageOfStep(0), VLPage::B);
    EXPECT_EQ(lesson.findPageOfStep(3), VLPage::B);
    // Arguments are step and pad index. The search leaves out the given step itself: from step 3
    // it finds step 1, and from step 1 nothing, hence -1.
    EXPECT_EQ(lesson.findPreviousStepUsingPad(3, 2), 1);
    EXPECT_EQ(lesson.findPreviousStepUsingPad(1, 2), -1);
    EXPECT_EQ(lesson.findNextStepUsingPad(1, 2), 3);
    EXPECT_EQ(lesson.findNonPageStepStartingFrom(0), 1);
    EXPECT_FALSE(lesson.isLastPadStep(2));
    EXPECT_TRUE(lesson.isLastPadStep(3));

    const VLLesson onePage{{{3}, {5}, {3}}};
    // Without any page step a lesson is on page A.
    EXPECT_EQ(onePage.findPageOfStep(2), VLPage::A);
    EXPECT_EQ(onePage.findPreviousStepUsingPad(2, 2), 0);
}

TEST_F(LessonModelTest, CountsStarsAndForgetsAKitsProgress) {
    // The thresholds 0.5, 0.65 and 0.9 belong to the higher star count.
    for (const auto& [precision, stars] :
         {std::pair{0.4999f, 0}, {0.5f, 1}, {0.6499f, 1}, {0.65f, 2}, {0.8999f, 2}, {0.9f, 3}})
        EXPECT_EQ(Progress::getStars(precision), stars) << precision;

    Progress::setHighestLesson(kit, 2);
    for (const auto& [index, precision] : {std::pair{0, 0.95f}, {1, 0.7f}, {2, 0.6f}, {3, 0.6f}})
        Progress::setLessonPrecision(kit, index, precision);
    // Only lessons below the highest one, 2, add their stars: 0.95 gives 3 and 0.7 gives 2.
    // Lessons 2 and 3 have a star's precision each but aren't counted.
    EXPECT_EQ(Progress::getStars(kit.get()), 5);
    EXPECT_EQ(VLUserData::shared()->getFloat("lesson_1_7_best_precision", 0), 0.7f);
    EXPECT_EQ(VLUserData::shared()->getInt("highest_lesson_7", 0), 2);

    Progress::deleteAllLessonsFromKit(kit);
    EXPECT_EQ(Progress::getHighestLesson(kit), 0);
    EXPECT_FALSE(Progress::isCompleted(kit, 2));
    // Deletion goes up to the highest lesson, so the result stored for lesson 3, beyond it,
    // survives.
    EXPECT_TRUE(Progress::isCompleted(kit, 3));
}

TEST(VLLessonMessages, SuitTheResult) {
    const struct {
        float precision;
        float previousBest;
        bool last;
        const char* key;
    } cases[] = {
        {1, 0, false, "3stars_100_v1"},
        {0.95f, 0.2f, false, "3stars_v1"},
        {0.72f, 0, false, "2stars_v1"},
        {0.55f, 0.4f, false, "1star_v1"},
        {0.45f, 0.2f, false, "oops_v1"},
        {0, 0.4f, true, "oops_v1"},
        {0, 0.6f, true, "lastlesson_finished_v1"},
        {1, 1, false, "3stars_100_v1"},
        {0.92f, 0.7f, false, "3stars_v1"},
        {0.7f, 0.55f, false, "2stars_v1"},
        {0.97f, 0.92f, false, "record_above_90_v1"},
        {0.8f, 0.7f, false, "record_below_90_v1"},
        {0.48f, 0.52f, false, "record_almost_v1"},
        {0.4f, 0.6f, false, "record_distant_below_50"},
        {0.6f, 0.9f, false, "record_distant_above_50"},
    };
    // Compares just the first candidate; others may follow it.
    for (const auto& [precision, previousBest, last, key] : cases)
        EXPECT_EQ(VLLessonMessages::findCandidates(precision, previousBest, last).front(),
                  std::string("app.class.transition.") + key)
            << precision << " after " << previousBest;
}

TEST(VLLessonMessages, AreNotRepeatedWhereThereIsAChoice) {
    std::string last = "a";
    // With two texts, the one drawn last is ruled out, so the result is certain despite the draw:
    // after "a" comes "b", then "a" again.
    for (const char* expected : {"b", "a", "b"})
        EXPECT_EQ(VLLessonMessages::draw({"a", "b"}, last), expected);
    EXPECT_EQ(VLLessonMessages::draw({"only"}, last), "only");
    // A draw without a choice leaves the remembered text alone.
    EXPECT_EQ(last, "b");
}
