#pragma once

#include "Models/VLPadSkin.h"

/// The skin whose pads can show a lesson's steps.
class KRVLessonSkin : public VLPadSkin {
public:
    using VLPadSkin::VLPadSkin;

    void registerExtension() override;
    void onSkinChanged(unsigned padIndex, VLPadSkinComponent* component) override;
};
