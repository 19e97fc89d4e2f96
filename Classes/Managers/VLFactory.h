#pragma once

#include "engine/Geometry.h"

#include <functional>

namespace ui {
class Component;
}

class VLModal;
class VLPadsKit;
class VLWaitInputComponent;

/// Builds the pieces of UI that shared code needs and whose look is the product's. Each is returned
/// autoreleased, or null, for the caller to add to its scene. This base builds nothing.
class VLFactory {
public:
    virtual ~VLFactory() = default;

    virtual ui::Component* createRateAppComponent(float /*width*/, float /*height*/) { return nullptr; }
    /// An overlay that waits for a tap anywhere.
    virtual VLWaitInputComponent* createWaitInputOverlay(const engine::Size&,
                                                         const std::function<void()>& /*onInput*/) {
        return nullptr;
    }
    virtual ui::Component* createOverlay(const engine::Size&) { return nullptr; }
    virtual ui::Component* createDarkOverlay(const engine::Size&) { return nullptr; }
    /// A full-screen modal whose child "modal" presents the kit.
    virtual VLModal* createKitLessonRewardedModal(VLPadsKit*) { return nullptr; }
};
