/*
 * Answers two events by writing a scene through the event's result pointer. Two of the
 * constructors choose the initial scene: the pads scene, or a walkthrough whose completion
 * callback leads to it. The other two build the walkthrough itself through one shared helper and
 * differ in the package they load and the texts they put into it. Each constructor registers its
 * listener through tokens_, so creating the object is what puts a strategy into force.
 */
#include "Strategies/KRV/KRVSceneStrategies.h"

#include "Managers/KRV/KRVPadsAppManager.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLWalkthroughScene.h"
#include "Strategies/KRV/KRVAppStrategy.h"
#include "engine/Director.h"

namespace krv {

CreateInitialScenePadsStrategy::CreateInitialScenePadsStrategy() {
    tokens_.listen<OnCreateInitialScene>([](const OnCreateInitialScene& event) {
        STRATEGY_TRACE("CreateInitialScenePadsStrategy - OnCreateInitialScene");
        *event.result = KRVPadsScene::create();
    });
}

CreateInitialSceneWalkthroughStrategy::CreateInitialSceneWalkthroughStrategy() {
    tokens_.listen<OnCreateInitialScene>([](const OnCreateInitialScene& event) {
        STRATEGY_TRACE("CreateInitialSceneWalkthroughStrategy - OnCreateInitialScene");
        KRVPadsAppManager* app = KRVPadsAppManager::shared();
        // In the second branch the result is written only if the pads scene could be created,
        // since openMenuOnNextEnter() needs a scene to be called on. On null, *event.result keeps
        // the value it had before.
        if (app->shouldShowWalkthrough()) {
            // The pads scene is created when the walkthrough completes, not when it is built, and
            // it replaces the walkthrough instead of covering it. The bool passed to the callback
            // is ignored, and the menu is not asked to open on this path.
            const auto showPads = [](bool) { engine::Director::shared()->replaceScene(KRVPadsScene::create()); };
            *event.result = app->getWalkthroughScene(showPads, "walkthrough", false);
        } else if (KRVPadsScene* pads = KRVPadsScene::create()) {
            *event.result = pads->openMenuOnNextEnter();
        }
    });
}

} // namespace krv

namespace KRVCreateWalkthroughStrategies {

namespace {

// The item list is taken by value so that it can be moved into the parameters, whose ownership
// then passes to VLWalkthroughScene::create(). The completion is copied because the event is
// const.
void createWalkthrough(const krv::OnCreateWalkthroughScene& event, const char* packagePath, const char* packageName,
                       std::vector<TranslatableItem> texts) {
    auto params = std::make_unique<VLWalkthroughSceneParams>();
    params->packagePath = packagePath;
    params->packageName = packageName;
    params->completion = event.completion;
    params->translatableItems = std::move(texts);
    *event.result = VLWalkthroughScene::create(std::move(params));
}

} // namespace

// The package and the item list belong together. Of all the targets, only btnAccept01.title occurs
// in both strategies, so a change of package needs its own list.
Strategy2Pages::Strategy2Pages() {
    tokens_.listen<krv::OnCreateWalkthroughScene>([](const krv::OnCreateWalkthroughScene& event) {
        STRATEGY_TRACE("Strategy2Pages - OnCreateWalkthroughScene");
        createWalkthrough(
            event, "fairy/krv/", "WalkthroughNew",
            {
                {"componentText02.titleUnlimited", "app.walkthrough.be_your_own_dj"},
                {"componentText02.titleUnlock", "app.walkthrough.learn_play_original_exclusive_songs_step_by_step"},
                {"btnAccept01.title", "app.continue", true},
                {"btnPrivacy.titleTermsAndPrivacy", "app.general.privacy_policy"},
                {"btnTerm.titleTermsAndPrivacy", "app.general.terms"},
            });
    });
}

// Three next buttons share one text key, while the titles and texts are numbered 1 to 3. The
// values mix dotted keys with plain English sentences.
Strategy4Pages::Strategy4Pages() {
    tokens_.listen<krv::OnCreateWalkthroughScene>([](const krv::OnCreateWalkthroughScene& event) {
        STRATEGY_TRACE("Strategy4Pages - OnCreateWalkthroughScene");
        createWalkthrough(
            event, "fairy/kr/", "Walkthrough",
            {
                {"btnNext0.n10", "app.walkthrough.next"},
                {"btnNext1.n10", "app.walkthrough.next"},
                {"btnNext2.n10", "app.walkthrough.next"},
                {"btnAccept01.title", "app.continue", true},
                {"compTexts.title1", "Over 800 songs for you!", true},
                {"compTexts.text1", "New songs every week, inspired by your favorite artists"},
                {"compTexts.title2", "Music for Everyone!", true},
                {"compTexts.text2", "Pop, EDM, k-pop, memes, movies, games, rock, reggaeton and much more"},
                {"compTexts.title3", "Easy to play!", true},
                {"compTexts.text3", "Learn how to play with our tutorials"},
            });
    });
}

} // namespace KRVCreateWalkthroughStrategies
