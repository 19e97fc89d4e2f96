#include "devices/MicrophoneRing.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

TEST(MicrophoneRing, KeepsTheNewestBlocksAndHearsSilenceOnceEmpty) {
    constexpr std::size_t Block = 4;
    audio::MicrophoneRing ring(Block);
    std::vector<float> heard(Block * (audio::MicrophoneRing::Blocks + 2));
    std::iota(heard.begin(), heard.end(), 1.f);
    ring.hear(heard);
    ring.hearSilence(1);
    EXPECT_EQ(ring.size(), Block * audio::MicrophoneRing::Blocks);

    std::vector<float> block(Block * audio::MicrophoneRing::Blocks + 2);
    ring.take(block);
    // The two oldest blocks and one frame more were dropped; the silence heard last comes last.
    EXPECT_EQ(block.front(), 2 * Block + 2);
    EXPECT_THAT(std::vector(block.end() - 3, block.end()), testing::ElementsAre(0, 0, 0));
    EXPECT_EQ(ring.size(), 0u);
}

} // namespace
