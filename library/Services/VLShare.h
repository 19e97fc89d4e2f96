#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string>

/// The system's share sheet. `anchorRect` is for platforms that point the sheet at a control. Engine thread only.
struct VLShare {
    /// Whether a program on the device took the file.
    using Done = std::function<void(bool shared)>;

    /// `done`, when given, runs in a coming frame once the system has answered; it may never run where the system
    /// does not answer.
    static void shareFile(const std::string& path, const engine::Rect& anchorRect = {}, Done done = {});
    static void shareMessage(const std::string& text, const engine::Rect& anchorRect = {});
};
