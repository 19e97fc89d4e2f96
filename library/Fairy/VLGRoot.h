#pragma once

#include "ui/Root.h"

/// A scene's UI root. It plays the packages' sounds through `VLSoundController`.
class VLGRoot : public ui::Root {
public:
    using ui::Root::Root;

    /// Autoreleased; null without a scene.
    static VLGRoot* create(engine::Scene* scene, int zOrder);

    /// Any volume above 0 plays the sound as it is.
    void playSound(const std::string& file, float volume) override;
};
