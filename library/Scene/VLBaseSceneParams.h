#pragma once

#include "Fairy/TranslatableItem.h"

#include <string>
#include <vector>

/// Describes what a scene shows. A scene class with settings of its own derives its params from this.
struct VLBaseSceneParams {
    virtual ~VLBaseSceneParams() = default;

    /// Folder of the UI packages, ending in "/".
    std::string packagePath = "fairy/";
    /// When empty, the scene's `getPackageName()` fills it.
    std::string packageName;
    std::string viewName = "Main";
    std::string safeAreaViewName = "safeArea";
    std::string containerViewName = "container";
    std::string bannerAreaViewName = "adsBannerArea";
    std::vector<TranslatableItem> translatableItems;
};
