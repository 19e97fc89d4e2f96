/*
 * Describes where a banner sits as a horizontal and a vertical choice.
 */
#pragma once

#include <string>

struct VLBannerPosition {
    enum class Horizontal { Left = 0, Center = 1, Right = 2 };
    enum class Vertical { Top = 0, Bottom = 1 };

    static const VLBannerPosition TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight;

    /// Such as "bottom center".
    std::string getName() const;

    bool operator==(const VLBannerPosition&) const = default;

    // These defaults also serve as the fallback for a configured name that matches no position.
    Horizontal horizontal = Horizontal::Center;
    Vertical vertical = Vertical::Bottom;
};
