#pragma once

#include "UI/VLActionSheetComponent.h"

#include <functional>
#include <string>

class VLPadsKit;

namespace pads {

/// Actions that more than one screen offers.
struct SharedActions {
    /// Sends the kit's tutorial to the web API and reports the result in an alert.
    static VLActionSheetButton createUploadTutorialAction(VLPadsKit* kit);

    /// Offers a recording's file to the device's programs, and tells the player in an alert when none takes it.
    /// `shared` runs, in a later frame, only when one did; it may run after the caller has gone, so it holds what it
    /// needs. Engine thread only.
    static void shareRecording(const std::string& path, std::function<void()> shared = {});
};

} // namespace pads
