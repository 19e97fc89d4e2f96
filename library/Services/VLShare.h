#pragma once

#include "engine/Geometry.h"

#include <string>

/// The system's share sheet. `anchorRect` is for platforms that point the sheet at a control.
struct VLShare {
    static void shareFile(const std::string& path, const engine::Rect& anchorRect = {});
    static void shareMessage(const std::string& text, const engine::Rect& anchorRect = {});
};
