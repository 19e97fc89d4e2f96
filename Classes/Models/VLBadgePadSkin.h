/*
 * Declares a pad skin whose text for each pad is computed by a function given at construction.
 */
#pragma once

#include "Models/VLPadSkin.h"

#include <functional>

class VLBadgePadSkinComponent;

/// A skin that shows a text on each pad.
class VLBadgePadSkin : public VLPadSkin {
public:
    using BadgeFunction = std::function<std::string(unsigned padIndex, VLBadgePadSkinComponent* component)>;

    VLBadgePadSkin(std::string name, std::string url, BadgeFunction badge);

    void registerExtension() override;
    void onSkinChanged(unsigned padIndex, VLPadSkinComponent* component) override;

private:
    // Must hold a callable, since calling an empty std::function throws.
    BadgeFunction badge_;
};
