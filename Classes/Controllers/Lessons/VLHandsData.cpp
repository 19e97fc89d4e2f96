/*
 * Stores planning data for four fingers, each created at its resting position. Callers fill it in
 * through `getDataFor`.
 */
#include "Controllers/Lessons/VLHandsData.h"

#include <stdexcept>

VLHandsData::VLHandsData(engine::Size screen, engine::Vec2 indexOffset, engine::Vec2 thumbOffset) {
    const float indexY = screen.height - indexOffset.y;
    // Offsets count upwards from the bottom while y grows downwards: a height of 720 and an offset
    // of 100 give 620.
    const float thumbY = screen.height - thumbOffset.y;
    fingers_.emplace(VLFinger::LeftIndex, engine::Vec2{thumbOffset.x, indexY});
    fingers_.emplace(VLFinger::RightIndex, engine::Vec2{screen.width - indexOffset.x, indexY});
    fingers_.emplace(VLFinger::LeftThumb, engine::Vec2{thumbOffset.x, thumbY});
    fingers_.emplace(VLFinger::RightThumb, engine::Vec2{screen.width - thumbOffset.x, thumbY});
}

VLHandPlanningData& VLHandsData::getDataFor(VLFinger finger) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end())
        throw std::runtime_error("Unable to find data for invalid finger");
    // The reference stays valid as long as this object, since the map never changes after
    // construction.
    return found->second;
}

std::vector<ui::Component*> VLHandsData::getFingerComponents() const {
    std::vector<ui::Component*> components;
    for (const auto& [finger, data] : fingers_) {
        // Fingers without a component are skipped; the others follow the order of the `VLFinger`
        // values, and the pointers own nothing.
        if (data.getFingerComponent())
            components.push_back(data.getFingerComponent());
    }
    return components;
}
