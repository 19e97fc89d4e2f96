#pragma once

#include "Models/VLTutorialStep.h"
#include "engine/Ref.h"

#include <vector>

namespace pads {

/// A recorded performance of a kit's song.
struct KitTutorial {
    /// Entries closer together than this many seconds belong to one group of the sequence.
    static constexpr double GroupWindow = 0.1;

    std::vector<engine::RefPtr<VLSequencedTutorialStep>> sequenceTutorial;
    /// In time order.
    std::vector<engine::RefPtr<VLTutorialStep>> timedTutorial;

    bool hasTutorial() const { return !sequenceTutorial.empty() || !timedTutorial.empty(); }
};

} // namespace pads
