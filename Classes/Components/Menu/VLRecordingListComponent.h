#pragma once

#include "Components/VLDeviceSoundListComponent.h"

/// A sound list that holds the recordings that were saved when it was built.
class VLRecordingListComponent : public VLDeviceSoundListComponent {
protected:
    void onConstruct() override;
};
