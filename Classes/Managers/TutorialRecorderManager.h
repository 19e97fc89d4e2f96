#pragma once

#include "Misc/VLTimer.h"
#include "Models/VLPadsKit.h"
#include "Models/VLPage.h"
#include "Models/VLTutorialStep.h"
#include "engine/Ref.h"

#include <vector>

namespace pads {

/// Turns live pad hits and page switches into the selected kit's tutorial. Engine thread only.
class TutorialRecorderManager {
public:
    /// Discards the previous recording. The clock starts with the first pad hit.
    void start();
    void finish();

    /// Entries are dropped outside `start` and `finish`, and so are page switches before the first hit.
    void padPressed(const VLPad* pad);
    void pagePressed(VLPage page);
    void recordIndex(int value, bool isPage);

    /// Replaces the kit's tutorial file. False when there is no kit or the file cannot be written.
    bool saveFile();

    const std::vector<std::vector<int>>& getGroups() const { return groups_; }

private:
    void addStep(int padIndex, VLPad::Color color, double time);
    VLPad::Color colorAt(int gridIndex) const;

    engine::RefPtr<VLPadsKit> kit_;
    std::vector<std::vector<int>> groups_;
    std::vector<engine::RefPtr<VLTutorialStep>> steps_;
    VLTimer hitTimer_;
    VLTimer startTimer_;
    bool recording_ = false;
};

} // namespace pads
