#pragma once

/// A rectangle given by its edges, which need not be in order.
struct VLRect {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

    constexpr VLRect() = default;
    constexpr VLRect(float firstX, float secondX, float firstY, float secondY)
        : minX(firstX), maxX(secondX), minY(firstY), maxY(secondY) {}

    constexpr float getWidth() const { return maxX - minX; }
    constexpr float getHeight() const { return maxY - minY; }
};
