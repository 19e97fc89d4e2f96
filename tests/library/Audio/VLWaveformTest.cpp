/*
 * Checks a waveform's bars, window arithmetic, frame callback and range colours against numbers
 * worked out by hand. The fixture gives it a 1000 by 200 object to draw in; show hands it an
 * in-memory player and draws, and bars reads the shapes back from the object's node. The tests
 * hold the same player, so they can change its volume or position behind the waveform.
 */
#include "AudioTest.h"

#include "Audio/VLWaveform.h"
#include "engine/DrawNode.h"
#include "ui/Object.h"

namespace {

struct Waveform : AudioTest {
    Waveform() {
        target->setSize(1000, 200);
        waveform = VLWaveform::create(target);
    }

    void show(const Clip& clip) {
        player = memoryPlayer(clip);
        ASSERT_TRUE(waveform->setupPlayerToRender(player));
        waveform->updateDraw();
    }

    // Expects the waveform's DrawNode to be the target's last child; the reference cast throws
    // std::bad_cast for another type. The list belongs to the node, so ask again after a redraw.
    const std::vector<engine::DrawNode::Shape>& bars() const {
        return dynamic_cast<engine::DrawNode&>(*target->getNode()->getChildren().back()).getShapes();
    }

    engine::RefPtr<ui::Object> target = engine::makeRef<ui::Object>();
    engine::RefPtr<VLWaveform> waveform;
    std::shared_ptr<VLMemoryPlayer> player;
};

TEST_F(Waveform, DrawsOneBarASampleScaledByTheVolume) {
    EXPECT_EQ(VLWaveform::create(nullptr), nullptr);
    EXPECT_FALSE(waveform->setupPlayerToRender(memoryPlayer(ramp(999))));

    Clip clip = Clip::constant(0.8f, 1500);
    clip.left[750] = -0.4f;
    show(clip);
    player->setVolume(0.5f);
    // Silence lies at y 100 and full volume spans 100 units: 100 - 0.8 * 0.5 * 100 = 60, and 100 +
    // 0.4 * 0.5 * 100 = 120.
    waveform->draw();
    ASSERT_EQ(bars().size(), 1500u);
    EXPECT_FLOAT_EQ(bars()[0].to.y, 60);
    EXPECT_FLOAT_EQ(bars()[750].to.y, 120);
    EXPECT_FLOAT_EQ(bars()[750].to.x, 500);

    waveform->setShouldDrawTopHalf(false);
    EXPECT_FLOAT_EQ(bars()[0].to.y, 100);
    EXPECT_FLOAT_EQ(bars()[750].to.y, 120);
}

TEST_F(Waveform, ItsWindowZoomsAndScrollsWithinTheSound) {
    show(ramp(40000));
    waveform->setZoom(10);
    EXPECT_FLOAT_EQ(waveform->getZoom(), 4) << "one sample a bar";

    // Zoom 4 shows 40000 / 4 = 10000 samples over 1000 units, so 500 units scroll 5000 samples.
    // Sample 20000 would lie at (20000 - 5000) / 10000 = 1.5 and is held to 1.
    waveform->moveAudioPositionBy(500);
    EXPECT_EQ(waveform->getCurrentWindow(), 5000);
    EXPECT_EQ(player->getCurrentPositionInSamples(), 5000);
    EXPECT_EQ(waveform->getSampleFromPosition(0.5f), 10000);
    EXPECT_EQ(waveform->getPositionFromSample(100), 0);
    EXPECT_EQ(waveform->getPositionFromSample(20000), 1);

    // The last full window starts at 40000 - 10000 = 30000.
    waveform->updateDraw(39000);
    EXPECT_EQ(waveform->getCurrentWindow(), 30000);
    EXPECT_EQ(waveform->getRangeFromPosition(0, 1)->getEndInSamples(), 39999);

    waveform->fit(range(0, 5000), true);
    EXPECT_FLOAT_EQ(waveform->getZoom(), 4) << "it fits already";
    waveform->fit(range(0, 20000), true);
    EXPECT_NEAR(waveform->getZoom(), 2, 0.001);
}

TEST_F(Waveform, FollowsThePlayerEveryFrameAndDoesNotScrollUnderIt) {
    show(ramp(40000));
    float position = -1;
    waveform->setAudioDrawPostitionCallback([&](float value) { position = value; });
    player->play();
    device.render(10240);
    // Must not shift the playing position, which stays 10240 / 40000 = 0.256.
    waveform->moveAudioPositionBy(100);
    app.step();
    EXPECT_NEAR(position, 0.256, 0.001);

    waveform.reset();
    position = -1;
    app.step();
    EXPECT_EQ(position, -1);
    EXPECT_TRUE(target->getNode()->getChildren().empty());
}

TEST_F(Waveform, TheLastRangeThatHoldsABarColoursIt) {
    show(ramp(1000));
    // Its start lies after its end, so it covers 0.9 to 1 and 0 to 0.1. Bar 75 is in both ranges
    // and takes the later red, 0.2 * 255 = 51.
    VLWaveformRange* wrapping = waveform->addSubRegion(0.9f, 0.1f, {0, 0, 0, 1});
    waveform->addSubRegion(0.05f, 0.2f, {0.2f, 0, 0, 1});
    const auto reds = [this] {
        return std::vector<int>{bars()[0].color.r, bars()[75].color.r, bars()[500].color.r, bars()[950].color.r};
    };
    EXPECT_THAT(reds(), testing::ElementsAre(0, 51, 255, 0));

    waveform->removeSubRegion(wrapping);
    EXPECT_THAT(reds(), testing::ElementsAre(255, 51, 255, 255));
}

TEST_F(Waveform, SpreadsALiveBlockOverItsWidthWithoutAPlayer) {
    const float block[] = {1, -0.5f};
    const float* channels[] = {block};
    waveform->drawBuffer(channels, 2);
    // The first of the two samples still holds here, 100 - 1 * 100 = 0; the second ends the row at
    // 100 + 0.5 * 100 = 150.
    EXPECT_FLOAT_EQ(bars()[4999].to.y, 0);
    EXPECT_FLOAT_EQ(bars().back().to.y, 150);
}

} // namespace
