#pragma once

#include "Fairy/VLCustomComponent.h"
#include "Scene/VLBaseSceneParams.h"

#include <string>
#include <vector>

/// Where a pads scene finds its parts in its view. The names are child names or dot-separated paths.
struct VLPadsSceneParams : VLBaseSceneParams {
    /// The header's controller that switches its panels: "pads", "tutorial", "tutorialVelocity", "skin".
    std::string navigationControllerName;
    /// The header's controller that holds the pad page: "a", "b", or "empty" for a kit of one page.
    std::string pageControllerName;
    /// The record button's controller, which is on its second page while a recording runs.
    std::string recordingControllerName;
    /// The list inside the skins modal.
    std::string skinListName;
    std::string headerName;
    /// The component with the tutorial's speed choice.
    std::string velocitiesPath = "baseHeader.modalVelocities";
    /// Both get the press-down effect.
    std::string recordButtonPath;
    std::string extraDownEffectPath;
    VLCustomComponents customComponents;
    /// The groups that hold the rows of pads, page A's first.
    std::vector<std::string> padLineNames = {"lineA1", "lineA2", "lineA3", "lineA4",
                                             "lineB1", "lineB2", "lineB3", "lineB4"};
    /// The groups that hold the pages.
    std::vector<std::string> padSideNames = {"padsSideA", "padsSideB"};
};
