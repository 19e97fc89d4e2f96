/*
 * Holds the splash for three seconds counted from the end of the enter transition, then runs the
 * caller's completion under the lifetime_ guard; without params or a completion nothing is
 * scheduled.
 */
#include "Scenes/VLPadsSplashScene.h"

#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"

namespace {

constexpr float SplashSeconds = 3;

} // namespace

VLPadsSplashScene* VLPadsSplashScene::create(std::unique_ptr<VLPadsSplashSceneParams> params) {
    return VLBaseScene::create<VLPadsSplashScene>(std::move(params));
}

void VLPadsSplashScene::onEnterTransitionDidFinish() {
    VL_TRACE();
    VLBaseScene::onEnterTransitionDidFinish();
    const auto* params = getParams<VLPadsSplashSceneParams>();
    if (params && params->completion)
        VLCocosThread::invoke("splash_animation_finished", SplashSeconds, lifetime_.guard(params->completion));
}
