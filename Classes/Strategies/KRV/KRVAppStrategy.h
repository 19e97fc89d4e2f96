#pragma once

#include "Strategies/VLPadsAppStrategy.h"

class KRVPadsScene;

namespace krv {

struct OnCreateInitialScene {
    /// Where the listener stores the autoreleased scene.
    engine::Scene** result = nullptr;
};

struct OnCreateWalkthroughScene {
    engine::Scene** result = nullptr;
    /// Runs when the walkthrough ends.
    std::function<void(bool)> completion;
    std::string origin;
    bool startFlag = false;
};

struct OnStylizePadsSceneButtons {
    KRVPadsScene* scene = nullptr;
};

/// Korvo's strategy host. It chooses its strategies when it is made, and again after every
/// remote-config fetch.
class AppStrategy : public VLPadsAppStrategy {
public:
    AppStrategy();

    void onCreateInitialScene(engine::Scene** result);
    void onCreateWalkthroughScene(engine::Scene** result, const std::function<void(bool)>& completion,
                                  const std::string& origin, bool startFlag);
    void onStylizePadsSceneButtons(KRVPadsScene* scene);
};

} // namespace krv
