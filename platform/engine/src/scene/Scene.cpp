/*
 * A new scene takes the director's window size as its content size.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::shared()->getWinSize());
}

} // namespace engine
