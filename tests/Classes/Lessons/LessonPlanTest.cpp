/*
 * Checks what is worked out from a lesson before and during play. VLLessonPlan turns the steps
 * into groups, timing windows, hand movements and page turns; VLLessonSession keeps an accuracy
 * per pad step and averages them; VLLessonPrecisionData scores a single press. The plan tests get
 * their plans from planOf, which puts the given steps into a one-lesson kit, so the expected times
 * below all rest on its tempo and count-in.
 */
#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"
#include "Controllers/Lessons/VLLessonPlan.h"
#include "Controllers/Lessons/VLLessonSession.h"
#include "Models/VLPadsKit.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// Pad numbers as lesson steps use them, one higher than the index in the kit's pads.
constexpr int Blue = 1, Green = 2, Pink = 5, Purple = 10, PurpleB = 22;
constexpr auto Left = VLFinger::LeftThumb;
constexpr auto Right = VLFinger::RightThumb;

class LessonPlanTest : public testing::Test {
protected:
    LessonPlanTest() {
        using Color = VLPad::Color;
        for (const auto& [pad, color] : {std::pair{Blue, Color::Blue},
                                         {Green, Color::Green},
                                         {Pink, Color::Pink},
                                         {Purple, Color::Purple},
                                         {PurpleB, Color::Purple}})
            (kit->pads[pad - 1] = engine::makeRef<VLPad>())->setColor(color);
    }

    /// At 120 beats a minute, with four to count in.
    VLLessonPlan planOf(std::vector<VLLessonStep> steps) {
        return {std::make_shared<KRVKitLesson>(kit, 120, std::vector<VLLesson>{{std::move(steps), 10}}), 0, 4};
    }

    engine::RefPtr<VLPadsKit> kit = engine::makeRef<VLPadsKit>();
};

} // namespace

TEST_F(LessonPlanTest, GroupsThePressesOfOneInstant) {
    const auto plan = planOf({{Green, 1}, {Pink, 1}, {Green, 1.5f}});
    // A beat lasts 60 / 120 = 0.5 s, and four of them are counted in before time 0.
    EXPECT_EQ(plan.getStartTimeInSeconds(), -2);
    // Fields in order: time, time since the group before, time until the next, steps. The first
    // group counts from the start, 1 - (-2) = 3; the last has no next group, and its value is 0 -
    // 1.5 = -1.5.
    EXPECT_THAT(plan.getGroups(),
                ElementsAre(FieldsAre(1, 3, 0.5f, ElementsAre(0, 1)), FieldsAre(1.5f, 0.5f, -1.5f, ElementsAre(2))));
    EXPECT_EQ(plan.getMeta().firstMultiPadGroup, 0);
    EXPECT_THAT(plan.getMeta().firstSteps, ElementsAre(0, 1));
    EXPECT_TRUE(plan.getMeta().onlyTimedSteps);
    EXPECT_FALSE(plan.isBallInUse());
    // A group's own time already belongs to it, so 1 gives group 0. Before the first group (0.5)
    // and after the last one (2) the answer is -1.
    for (const auto& [time, group] : {std::pair{0.5f, -1}, {1, 0}, {1.2f, 0}, {2, -1}})
        EXPECT_EQ(plan.findLastGroupBeforeTime(time), group) << time;
}

TEST_F(LessonPlanTest, KnowsWhetherALessonLeavesItsPage) {
    // A lesson without page steps counts as single but names no page. Turning to the page already
    // shown, B after B, doesn't make it leave; with two pages there is no common one to name.
    const struct {
        std::vector<VLLessonStep> steps;
        int starting;
        bool single;
        int page;
    } cases[] = {
        {{{Green, 0}}, VLPage::Invalid, true, VLPage::Invalid},
        {{{VLPage::B, 0}, {PurpleB, 0}, {VLPage::B, 1}}, VLPage::B, true, VLPage::B},
        {{{VLPage::B, 0}, {PurpleB, 0}, {VLPage::A, 1}, {Green, 2}}, VLPage::B, false, VLPage::Invalid},
    };
    for (const auto& [steps, starting, single, page] : cases) {
        const auto plan = planOf(steps);
        EXPECT_EQ(plan.getStartingPage(), starting);
        EXPECT_EQ(plan.getMeta().singlePage, single);
        EXPECT_EQ(plan.getMeta().page, page);
    }
}

TEST_F(LessonPlanTest, TimesBeatStepsFromPurpleAndTheOthersFromWhatIsNotPurple) {
    const auto plan = planOf({{Purple, 0}, {Green, 1}, {Blue, 2}, {Purple, 3}, {Pink, 3}});
    // Without an earlier step to refer to, a window opens 0.5 s before the step: 1 - 0.5 for
    // Green. Otherwise it opens at the reference's time: Blue at 2 refers to Purple at 0, and Pink
    // at 3 passes over the Purple of the same instant to Blue at 2.
    const struct {
        VLStepType kind;
        int reference;
        float opens;
    } expected[] = {{VLStepType::Beat, -1, -0.5f},
                    {VLStepType::Timed, -1, 0.5f},
                    {VLStepType::Beat, 0, 0},
                    {VLStepType::Beat, 0, 0},
                    {VLStepType::Timed, 2, 2}};
    for (int step = 0; step < plan.getNumSteps(); ++step) {
        EXPECT_EQ(plan.getStepMeta(step).kind, expected[step].kind) << step;
        EXPECT_EQ(plan.getStepMeta(step).referenceStep, expected[step].reference) << step;
        EXPECT_FLOAT_EQ(plan.getStepMeta(step).referenceTime, expected[step].opens) << step;
    }
    EXPECT_THAT(plan.getStepMeta(0).dependents, ElementsAre(2, 3));
}

TEST_F(LessonPlanTest, MovesEachFingerBetweenItsPressesAndAcrossAPageTurn) {
    const auto plan = planOf({{VLPage::A, 0},
                              {Purple, 1, Right},
                              {Green, 1.5f, Left},
                              {Purple, 2, Right},
                              {VLPage::B, 3},
                              {PurpleB, 5, Right}});
    const auto hand = [&](int step) {
        return std::pair(plan.getStepMeta(step).handArriveTime, plan.getStepMeta(step).handLeaveTime);
    };
    // The right thumb presses at 1 and 2. It stays for a quarter of that gap, until 1.25, and
    // arrives a quarter early, at 1.75.
    EXPECT_EQ(hand(1), std::pair(0.5f, 1.25f));
    EXPECT_EQ(hand(3), std::pair(1.75f, 2.75f));
    EXPECT_EQ(hand(5), std::pair(4.5f, 5.5f));
    EXPECT_EQ(plan.getMeta().leftHandEndTime, 2);
    // With no later press to move to, a hand stays 0.5 s: 5 + 0.5 on the right, 1.5 + 0.5 on the
    // left.
    EXPECT_EQ(plan.getMeta().rightHandEndTime, 5.5f);

    // The turn spans from the last press before the page step to the first press after it, here
    // steps 3 and 5 around step 4.
    EXPECT_TRUE(plan.getStepMeta(3).pageTransitionStart);
    EXPECT_TRUE(plan.getStepMeta(5).pageTransitionEnd);
    EXPECT_FALSE(plan.getStepMeta(2).pageTransitionStart);
    EXPECT_THAT(plan.getStepMeta(5).pageTransition, FieldsAre(2, 2.5f, 3, 3.5f));
}

TEST_F(LessonPlanTest, ASessionAveragesTheStepsThatCount) {
    VLLessonSession session(planOf({{VLPage::A, 0}, {Green, 0}, {Green, 1}, {Green, 2}}));
    // A page step isn't played, so it has no accuracy and callers must check for null.
    EXPECT_EQ(session.findAccuracyOf(0), nullptr);
    *session.findAccuracyOf(1) = {0.1f, true};
    session.findAccuracyOf(2)->precision = 0.4f;
    session.findAccuracyOf(3)->precision = 0.8f;
    // Step 1 is marked ignored and left out: (0.4 + 0.8) / 2 = 0.6.
    EXPECT_FLOAT_EQ(session.findPrecision(), 0.6f);
    // The argument is an end that isn't included, so 3 covers steps up to 2. With an end of 2 only
    // the ignored step remains, and the result is 0, not a division by zero.
    EXPECT_FLOAT_EQ(session.findPrecision(3), 0.4f);
    EXPECT_EQ(session.findPrecision(2), 0);

    session.clear();
    EXPECT_EQ(session.findPrecision(), 0);
    // Clearing drops the scores but keeps the ignored marks.
    EXPECT_TRUE(session.findAccuracyOf(1)->ignored);
}

TEST(VLLessonPrecisionData, ScoresAPressByItsDistanceFromTheStep) {
    // With a window of 1, the dead zone cuts the reach to 1 - 0.2 = 0.8, and leniency gives full
    // marks within 0.1 * 0.8 = 0.08. Between the two the score falls in a straight line: (0.8 -
    // 0.44) / 0.72 = 0.5. From smallError up a press is on time, below bigError it is far off, and
    // the sign of the offset says early or late.
    const VLLessonScoring scoring{.smallError = 0.9f, .bigError = 0.3f, .deadZone = 0.2f, .leniency = 0.1f};
    const struct {
        float offset;
        float precision;
        VLLessonTiming timing;
    } cases[] = {
        {0.05f, 1, VLLessonTiming::OnTime},         {-0.116f, 0.95f, VLLessonTiming::OnTime},
        {-0.44f, 0.5f, VLLessonTiming::Early},      {0.44f, 0.5f, VLLessonTiming::Late},
        {0.656f, 0.2f, VLLessonTiming::FarTooLate}, {-0.656f, 0.2f, VLLessonTiming::WayTooEarly},
        {0.9f, 0, VLLessonTiming::FarTooLate},
    };
    for (const auto& [offset, precision, timing] : cases) {
        const VLLessonPrecisionData score(VLStepType::Timed, 1, offset, scoring);
        EXPECT_NEAR(score.getPrecision(), precision, 1e-5) << offset;
        EXPECT_EQ(score.getTiming(), timing) << offset;
        EXPECT_EQ(score.is(VLLessonTiming::BigError), precision < 0.3f) << offset;
    }
}

// Where full marks and zero meet at the same distance, the straight line would divide by zero. The
// exact edge still scores 1 and anything beyond it 0; a leniency that is not a number scores 0.
TEST(VLLessonPrecisionData, AWindowWithoutSlopeGivesAllOrNothing) {
    const auto precision = [](float window, float offset, VLLessonScoring scoring) {
        return VLLessonPrecisionData(VLStepType::Beat, window, offset, scoring).getPrecision();
    };
    EXPECT_EQ(precision(0, 0, {}), 1);
    EXPECT_EQ(precision(0, 0.01f, {}), 0);
    EXPECT_EQ(precision(1, 0, {.deadZone = 1}), 1);
    EXPECT_EQ(precision(1, 1, {.leniency = 1}), 1);
    EXPECT_EQ(precision(1, 1.01f, {.leniency = 1}), 0);
    EXPECT_EQ(precision(1, 0.5f, {.leniency = std::nanf("")}), 0);
}

TEST(VLLessonInteractiveRuntime, BreaksLongPopUpTexts) {
    EXPECT_EQ(VLLessonInteractiveRuntime::sanitizePopUp("Hurry up!", 9), "Hurry up!");
    // The break replaces the space at index 11, past the limit of 9, so words stay whole and a
    // line may be longer than the limit.
    EXPECT_EQ(VLLessonInteractiveRuntime::sanitizePopUp("aaaaa bbbbb cccccc", 9), "aaaaa bbbbb\ncccccc");
    // The space at index 9 isn't past the limit and no later one follows, so the text stays on one
    // line.
    EXPECT_EQ(VLLessonInteractiveRuntime::sanitizePopUp("aaaaa bbb cccccc", 9), "aaaaa bbb cccccc");
}
