#pragma once

/// One of a kit's two pages of pads. Compares with other pages and with plain ints.
class VLPage {
public:
    static constexpr int A = 100;
    static constexpr int B = 101;
    static constexpr int Invalid = -1;

    /// Pads 0 to 11 lie on page A, 12 to 23 on page B.
    static constexpr int PadCount = 12;

    constexpr VLPage() = default;
    constexpr VLPage(int value) : value_(value) {}

    constexpr operator int() const { return value_; }

private:
    int value_ = Invalid;
};
