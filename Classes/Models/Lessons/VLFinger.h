#pragma once

#include <string>

/// The finger that plays a step: a hand's bit and a digit's bit.
enum class VLFinger {
    None = 0,
    Left = 1,
    Right = 2,
    Thumb = 4,
    Index = 8,
    LeftThumb = Left | Thumb,
    LeftIndex = Left | Index,
    RightThumb = Right | Thumb,
    RightIndex = Right | Index,
};

inline constexpr VLFinger AllFingers[] = {VLFinger::LeftIndex, VLFinger::RightIndex, VLFinger::LeftThumb,
                                          VLFinger::RightThumb};

constexpr bool hasFingerBit(VLFinger finger, VLFinger bit) {
    return (static_cast<int>(finger) & static_cast<int>(bit)) != 0;
}

namespace VLFingerNames {

/// The name that lessons files use, such as "left_index"; empty for no finger.
std::string to_string(VLFinger finger);

} // namespace VLFingerNames
