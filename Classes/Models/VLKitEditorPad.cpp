#include "Models/VLKitEditorPad.h"

#include "Audio/VLWaveformRange.h"
#include "Misc/VLDebug.h"

bool VLKitEditorPad::init(const VLPad* pad) {
    VL_TRACE();
    VLPad::operator=(*pad);
    return true;
}

VLWaveformRange* VLKitEditorPad::getRange() const {
    return range_;
}

void VLKitEditorPad::setRange(VLWaveformRange* range) {
    range_ = range;
}
