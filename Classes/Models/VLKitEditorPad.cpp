#include "Models/VLKitEditorPad.h"

#include "Audio/VLWaveformRange.h"
#include "Misc/VLDebug.h"

bool VLKitEditorPad::init(const VLPad* pad) {
    // Traced at verbose level, since it runs once for every pad of a kit that the editor opens.
    const std::string tag = VL_TAG;
    VLDebug::verb(tag, "BEGIN", true);
    VLPad::operator=(*pad);
    VLDebug::verb(tag, "END", true);
    return true;
}

VLWaveformRange* VLKitEditorPad::getRange() const {
    return range_;
}

void VLKitEditorPad::setRange(VLWaveformRange* range) {
    range_ = range;
}
