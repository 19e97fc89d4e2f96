/*
 * Moves a timeline from one time to another and compares the exact calls its sequences and markers
 * receive. Each evaluation compares the previous time with the new one, begins, evaluates or ends
 * the sequences involved, and fires the markers crossed in between. Spies write these calls as
 * short lines of text into one shared list. Later tests run the ready-made playables on real
 * interface objects.
 */
#include "Timeline/VLTimeline.h"

#include "Timeline/VLConditionalPlayable.h"
#include "Timeline/VLInterpolatePlayable.h"
#include "Timeline/VLPropertyPlayables.h"
#include "support/Engine.h"
#include "ui/Controller.h"
#include "ui/Image.h"

#include <gmock/gmock.h>

#include <sstream>

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

// Each value is written with a space before it and the first space is cut off, so at least one
// value is needed: substr(1) throws on an empty string.
template <typename... Values>
std::string words(const Values&... values) {
    std::ostringstream out;
    ((out << ' ' << values), ...);
    return out.str().substr(1);
}

// Writes the delta on begin but the progress on evaluate and end. The list is borrowed and must
// outlive the calls made here.
class Spy : public VLPlayable {
public:
    Spy(std::string label, Calls* calls) : label_(std::move(label)), calls_(calls) {}
    void begin(VLFrameTimes times) override { calls_->push_back(words(label_, "begin", times.delta)); }
    void end(VLFrameTimes times) override { calls_->push_back(words(label_, "end", times.progress)); }
    void evaluate(VLFrameTimes times) override { calls_->push_back(words(label_, times.progress)); }

private:
    std::string label_;
    Calls* calls_;
};

class TimelineTest : public testing::Test {
protected:
    void addSequence(const char* name, float start, float end) {
        VLSequence sequence(start, end);
        sequence.addPlayable<Spy>(name, &calls);
        timeline.enqueue(std::move(sequence));
    }

    // The marker keeps only the pointer to its name, so pass string literals.
    void addMarker(const char* name, float time, VLMarker::VLMarkerActivationMode mode = VLMarker::Both) {
        timeline.addMarker(
            time, [=, this](float from, float to, int direction) { calls.push_back(words(name, from, to, direction)); },
            mode);
    }

    // Empties the list as it returns it, so each expectation covers a single move.
    Calls moveTo(float time) {
        timeline.evaluate(time);
        return std::exchange(calls, {});
    }

    VLTimeline timeline;
    Calls calls;
};

} // namespace

TEST_F(TimelineTest, EntersAndLeavesOverlappingSequences) {
    addSequence("a", 0, 2);
    addSequence("b", 1, 3);
    EXPECT_THAT(moveTo(0.5f), ElementsAre("a begin 0.5", "a 0.25"));
    // For "b", which runs from 1 to 3, the progress at 1.5 is 0.5 / 2 = 0.25.
    EXPECT_THAT(moveTo(1.5f), ElementsAre("a 0.75", "b begin 1", "b 0.25"));
    // The progress passed to end is not clamped: 2.5 / 2 = 1.25.
    EXPECT_THAT(moveTo(2.5f), ElementsAre("a end 1.25", "b 0.75"));
    // The end time still belongs to the sequence, so "b" is evaluated at 1 and not ended.
    EXPECT_THAT(moveTo(3), ElementsAre("b 1"));
}

TEST_F(TimelineTest, SkipsASequenceThatIsJumpedOverAndEntersItBackwards) {
    addSequence("a", 0, 2);
    // Puts the clock before the sequence; otherwise the jump to 5 would start inside it.
    timeline.reset(-1);
    EXPECT_THAT(moveTo(5), IsEmpty());
    // Entering backwards also counts as a begin, with the negative delta 1 - 5 = -4.
    EXPECT_THAT(moveTo(1), ElementsAre("a begin -4", "a 0.5"));
}

TEST_F(TimelineTest, FiresMarkersInTheOrderOfTravel) {
    addMarker("second", 2);
    addMarker("first", 1);
    addMarker("forward", 2.25f, VLMarker::Forward);
    addMarker("backward", 2.25f, VLMarker::Backward);
    EXPECT_THAT(moveTo(1), ElementsAre("first 0 1 1"));
    // A marker at the time already reached does not fire again: the start of a move is excluded
    // and its destination included.
    EXPECT_THAT(moveTo(1), IsEmpty());
    EXPECT_THAT(moveTo(2.5f), ElementsAre("second 1 2.5 1", "forward 1 2.5 1"));
    // Going back reverses the order, reports direction 2 and passes over the marker meant for
    // forward travel only.
    EXPECT_THAT(moveTo(0.5f), ElementsAre("backward 2.5 0.5 2", "second 2.5 0.5 2", "first 2.5 0.5 2"));
    // Markers do not widen the timeline.
    EXPECT_EQ(timeline.getStartTime(), 0);
    EXPECT_EQ(timeline.getEndTime(), 0);
}

TEST_F(TimelineTest, ResetArmsAMarkerAtTheVeryStartHoweverFarBackThatLies) {
    // A marker fires only when the clock crosses it, so reset() has to land before the earliest
    // start. A fixed time of -2 would do for -1.5 but miss -6.
    for (const float start : {-1.5f, -6.0f}) {
        timeline.clear();
        timeline.enqueue({start, 0});
        addMarker("start", start);
        timeline.reset();
        EXPECT_THAT(moveTo(start), testing::SizeIs(1)) << start;
    }
}

TEST_F(TimelineTest, OnlyABackwardPassMayChangeTheMarkers) {
    addMarker("earlier", 0.5f);
    timeline.addMarker(
        1, [this](float, float) { timeline.clear(); }, VLMarker::Both);
    EXPECT_THROW(timeline.evaluate(2), std::logic_error);
    // Drops what "earlier" wrote in the forward pass. On the way back the marker at 1 comes first
    // and clears the list, so "earlier" must not be called any more.
    calls.clear();
    EXPECT_THAT(moveTo(0), IsEmpty());
    EXPECT_THAT(timeline.getMarkers(), IsEmpty());
}

TEST_F(TimelineTest, AConditionIsAskedAtEveryCall) {
    bool open = false;
    VLSequence sequence(0, 4);
    sequence.addPlayable<VLConditionalPlayable>([&] { return open; })->addDelegate<Spy>("child", &calls);
    timeline.enqueue(std::move(sequence));
    EXPECT_THAT(moveTo(1), IsEmpty());
    open = true;
    // The begin went by while the condition was false and is not made up for; the child gets only
    // the evaluation.
    EXPECT_THAT(moveTo(2), ElementsAre("child 0.5"));
}

TEST_F(TimelineTest, PlayablesDriveTheirObjects) {
    test::Engine engine;
    auto* image = engine::create<ui::Image>();
    auto* pages = engine::create<ui::Controller>("pages", Calls{"a", "b", "c"});
    VLSequence sequence(2, 4);
    sequence.addPlayable<VLFillAmountPlayable>(image);
    sequence.addPlayable<VLOpacityPlayable>(VLCurve<float>::linear(1, 0), image);
    sequence.addPlayable<VLScalePlayable>(VLCurve<Vec2>::linear({0, 0}, {1, 2}), image, VLFrameTimeType::Time, 3.0f);
    sequence.addPlayable<VLVisibilityPlayable>(true, image);
    sequence.addPlayable<VLControllerIndexPlayable>(pages, 1, 2);
    timeline.enqueue(std::move(sequence));

    moveTo(2.5f);
    EXPECT_FLOAT_EQ(image->getFillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(image->getAlpha(), 0.75f);
    // The scale curve runs on the timeline's time: 2.5 is past its end at 1, so it holds (1, 2),
    // and the factor 3 makes (3, 6). Fill and opacity use the progress (2.5 - 2) / 2 = 0.25.
    EXPECT_EQ(image->getScale(), Vec2(3, 6));
    EXPECT_EQ(pages->getSelectedIndex(), 1);
    // Leaving the sequence hides the image and selects the second page index.
    moveTo(5);
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(pages->getSelectedIndex(), 2);
    EXPECT_THROW(VLFillAmountPlayable(nullptr), std::runtime_error);
}

TEST(VLInterpolatePlayable, FollowsItsAnchorsWithOffsetsUntilTheLastKeyframe) {
    test::Engine engine;
    auto* mover = engine::create<ui::Object>();
    auto* target = engine::create<ui::Object>();
    // The keyframes are given out of order and must be sorted by time.
    VLInterpolatePlayable path({{3, Vec2{0, 80}}, {1, Vec2{0, 0}}, {2, target, true}}, mover,
                               VLCurve<Vec2>::constant({0, 5}));
    const auto at = [&](float time) {
        path.evaluate({time, 0, 0});
        return mover->getPosition();
    };

    // Moved after the path was built, so the anchor has to read the position at each evaluation.
    target->setPosition(100, 0);
    EXPECT_EQ(at(0), Vec2(0, 5));
    EXPECT_EQ(at(1.5f), Vec2(50, 5));
    // The plain midpoint of (100, 0) and (0, 80), without the offset of 5 that the earlier segment
    // adds. Past the last keyframe the mover stays where it was and does not jump to (0, 80).
    EXPECT_EQ(at(2.5f), Vec2(50, 40));
    EXPECT_EQ(at(9), Vec2(50, 40));

    VLInterpolatePlayable unset({{0, {}}}, mover);
    // An anchor without a target is accepted at construction and fails when it is evaluated.
    EXPECT_THROW(unset.evaluate({}), std::runtime_error);
}

TEST(VLScaleAnchor, ReadsItsObjectWhenAsked) {
    test::Engine engine;
    auto* object = engine::create<ui::Object>();
    const VLScaleAnchor anchor(object);
    object->setScale(2, 3);
    EXPECT_EQ(anchor.get(), Vec2(2, 3));
}
