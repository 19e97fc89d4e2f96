#pragma once

#include "Misc/VLLifetime.h"
#include "Scene/VLBaseScene.h"

namespace velmolib {

struct VLSplashSceneParams : VLBaseSceneParams {
    /// In seconds.
    float duration = 0;
};

/// The maker's logo: the entry screen of an app that names none of its own.
class VLSplashScene : public VLBaseScene {
public:
    /// Autoreleased; null when building fails.
    static VLSplashScene* create(std::unique_ptr<VLSplashSceneParams> params);

    bool requiresBanner() override { return false; }
    void onEnterTransitionDidFinish() override;

private:
    void _callNextScene();

    VLLifetime lifetime_;
};

} // namespace velmolib
