#pragma once

#include "Strategies/BaseStrategy.h"

namespace krv {

/// Builds the scene that follows the splash and consent scenes.
class CreateInitialSceneStrategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_create_initial_scene"; }
    static const char* defaultImplementationName() { return "strategy_initial_scene_walkthrough"; }
};

/// Always the play screen.
class CreateInitialScenePadsStrategy : public CreateInitialSceneStrategy {
public:
    static const char* implementationName() { return "strategy_initial_scene_pads"; }
    CreateInitialScenePadsStrategy();
};

/// The walkthrough at the first start; after that the play screen, with the menu open.
class CreateInitialSceneWalkthroughStrategy : public CreateInitialSceneStrategy {
public:
    static const char* implementationName() { return "strategy_initial_scene_walkthrough"; }
    CreateInitialSceneWalkthroughStrategy();
};

} // namespace krv

namespace KRVCreateWalkthroughStrategies {

/// Builds the walkthrough.
class Strategy : public BaseStrategy {
public:
    static const char* typeName() { return "strategy_create_walkthrough_scene"; }
    static const char* defaultImplementationName() { return "strategy_create_walkthrough_scene_2_pages"; }
};

class Strategy2Pages : public Strategy {
public:
    static const char* implementationName() { return "strategy_create_walkthrough_scene_2_pages"; }
    Strategy2Pages();
};

class Strategy4Pages : public Strategy {
public:
    static const char* implementationName() { return "strategy_create_walkthrough_scene_4_pages"; }
    Strategy4Pages();
};

} // namespace KRVCreateWalkthroughStrategies
