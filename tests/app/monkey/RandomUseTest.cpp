/*
 * Lets the monkey loose on the app for a number of seeds and then asks whether the app can still
 * be used. A run acts a few hundred times, checking after each action that the app has not ended,
 * then calms everything down. After that the menu must be reachable and, from there, a pad that
 * sounds. Environment variables set the seeds and the number of actions, so a failure can be
 * replayed alone or a longer run started.
 */
#include "Monkey.h"

#include "Components/VLPadComponent.h"
#include "Controllers/VLPadsController.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using test::Monkey;
using test::Ui;

/// KORVO_MONKEY_SEEDS holds the first and the last, as in "1 200".
auto seeds() {
    const char* range = std::getenv("KORVO_MONKEY_SEEDS");
    unsigned first = 0, last = 0;
    // With a single number, as in "7", the last stays 0 and the maximum below makes it 7, so one
    // seed runs. The end of Range is exclusive, hence the 1 added.
    std::istringstream(range ? range : "1 3") >> first >> last;
    return testing::Range(first, std::max(first, last) + 1);
}

int actionCount() {
    const char* count = std::getenv("KORVO_MONKEY_ACTIONS");
    return count ? std::stoi(count) : 300;
}

/// The seed also picks the screen, and whether the app runs as shipped, with ads and locked songs, or in a season.
test::App::Options optionsFor(unsigned seed) {
    constexpr const char* RemoteConfigs[] = {
        "",
        R"({"free_kits_count": 2, "ads_interstitial_menu_opened": true, "ads_interstitial_kit_returned": true,
            "ads_interstitial_library": true, "ads_interstitial_search": true, "ads_interstitial_my_songs": true,
            "ads_interstitial_class_finished": true})",
        R"({"live_ops_mode": "halloween", "rate_app_enabled": true, "rate_app_min_session_count": 1})"};
    // Seed 4 gets the large screen and, as 4 % 3 is 1, the configuration with ads; seed 3 gets the
    // small screen and the empty one.
    return {.size = seed % 4 == 0 ? engine::Size{768, 1024} : engine::Size{540, 960},
            .remoteConfig = RemoteConfigs[seed % std::size(RemoteConfigs)]};
}

class RandomUse : public testing::TestWithParam<unsigned> {
protected:
    static bool isOnPads() { return KRVPadsScene::shared() && KRVPadsScene::shared()->isRunning(); }

    /// Whether a finger on a pad in sight breaks a silence.
    bool padSounds() {
        if (!isOnPads())
            return false;
        const VLPadCells& pads = KRVPadsScene::shared()->getPads();
        const auto cell = std::find_if(pads.begin(), pads.end(), [](const auto& candidate) {
            return candidate->getPad() && candidate->isEnabled() && Monkey::isWithinReach(*candidate);
        });
        if (cell == pads.end())
            return false;
        const engine::Vec2 point = Ui::centerOf(**cell);

        // If something can still be heard after the stop, a sound could not be credited to the
        // press, so the attempt is given up.
        KRVPadsScene::shared()->getPadsController()->stopAll();
        app.advance(0.3f);
        if (isAudible())
            return false;
        Ui::press(point);
        // Kept in a variable so the finger is lifted whatever the answer; findWayTo may call this
        // again.
        const bool sounded = isAudible();
        Ui::release();
        return sounded;
    }

    bool menuOpens() {
        if (isOnPads() && Ui::isShowing("navigationBar.btnBackMenu")) {
            Ui::tap("navigationBar.btnBackMenu");
            app.step(2);
        }
        return dynamic_cast<KRVMenuScene*>(VLBaseScene::running()) != nullptr;
    }

    bool isAudible() {
        // Throws away what was recorded before, so the answer covers just the next 0.2 seconds.
        app.audio.take();
        app.advance(0.2f);
        return !app.audio.take().isSilent();
    }

    // Must be declared before the monkey, which keeps a reference to it.
    test::App app{optionsFor(GetParam())};
    Monkey monkey{app, GetParam()};
};

TEST_P(RandomUse, LeavesAnAppThatStillPlays) {
    SCOPED_TRACE("seed " + std::to_string(GetParam()));
    for (int left = actionCount(); left > 0; --left) {
        monkey.act();
        ASSERT_FALSE(engine::Director::shared()->hasEnded()) << monkey.report();
    }

    monkey.calmDown();
    ASSERT_TRUE(monkey.findWayTo([this] { return menuOpens(); })) << monkey.report();
    ASSERT_TRUE(monkey.findWayTo([this] { return padSounds(); })) << monkey.report();
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, seeds(), testing::PrintToStringParamName());

} // namespace
