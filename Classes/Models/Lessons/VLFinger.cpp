#include "Models/Lessons/VLFinger.h"

#include <utility>

std::string VLFingerNames::to_string(VLFinger finger) {
    static constexpr std::pair<VLFinger, const char*> Words[] = {
        {VLFinger::Left, "left_"}, {VLFinger::Right, "right_"}, {VLFinger::Thumb, "thumb"}, {VLFinger::Index, "index"}};
    std::string name;
    for (const auto& [bit, word] : Words) {
        if (hasFingerBit(finger, bit))
            name += word;
    }
    return name;
}
