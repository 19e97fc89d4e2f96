#pragma once

#include "UI/VLActionSheetComponent.h"

class VLPadsKit;

namespace pads {

/// Action-sheet entries that more than one screen can offer.
struct SharedActions {
    /// Sends the kit's tutorial to the web API and reports the result in an alert.
    static VLActionSheetButton createUploadTutorialAction(VLPadsKit* kit);
};

} // namespace pads
