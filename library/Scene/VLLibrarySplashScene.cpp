/*
 * Shows the logo while the test manager initializes, then waits for the configured duration and
 * replaces itself. The wait starts only when the test manager calls back, so the two times add up.
 */
#include "Scene/VLLibrarySplashScene.h"

#include "Managers/VLAppManager.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "TestMode/VLTestManager.h"
#include "engine/Director.h"

namespace velmolib {

VLSplashScene* VLSplashScene::create(std::unique_ptr<VLSplashSceneParams> params) {
    return VLBaseScene::create<VLSplashScene>(std::move(params));
}

void VLSplashScene::onEnterTransitionDidFinish() {
    VL_TRACE();
    VLBaseScene::onEnterTransitionDidFinish();
    VLTestManager::getInstance()->initialize(lifetime_.guard([this] { _callNextScene(); }));
}

void VLSplashScene::_callNextScene() {
    const auto* params = getParams<VLSplashSceneParams>();
    // Params of another type, such as the defaults used when `create` is given null, count as a
    // duration of 0.
    VLCocosThread::invoke("splash_animation_finished", params ? params->duration : 0, lifetime_.guard([] {
        VLAppManager* app = VLAppManager::shared();
        engine::Scene* splash = app->getSplashScene();
        // An app without a splash scene of its own goes straight to its initial scene.
        engine::Director::shared()->replaceScene(splash ? splash : app->getInitialScene());
    }));
}

} // namespace velmolib
