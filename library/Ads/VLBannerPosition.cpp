/*
 * Defines the six banner positions and builds their names, vertical part first. `VLAdsConfig`
 * compares these names with the configured text, so changing a word here changes what
 * config/ads.json must contain.
 */
#include "Ads/VLBannerPosition.h"

namespace {

using Horizontal = VLBannerPosition::Horizontal;
using Vertical = VLBannerPosition::Vertical;

std::string nameOf(Vertical vertical) {
    switch (vertical) {
    case Vertical::Top: return "top";
    case Vertical::Bottom: return "bottom";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

std::string nameOf(Horizontal horizontal) {
    switch (horizontal) {
    case Horizontal::Left: return "left";
    case Horizontal::Center: return "center";
    case Horizontal::Right: return "right";
    }
    return "unknown";
}

} // namespace

// The braces follow the field order, horizontal first, the reverse of the name: this one reads
// "top left".
const VLBannerPosition VLBannerPosition::TopLeft{Horizontal::Left, Vertical::Top};
const VLBannerPosition VLBannerPosition::TopCenter{Horizontal::Center, Vertical::Top};
const VLBannerPosition VLBannerPosition::TopRight{Horizontal::Right, Vertical::Top};
const VLBannerPosition VLBannerPosition::BottomLeft{Horizontal::Left, Vertical::Bottom};
const VLBannerPosition VLBannerPosition::BottomCenter{Horizontal::Center, Vertical::Bottom};
const VLBannerPosition VLBannerPosition::BottomRight{Horizontal::Right, Vertical::Bottom};

std::string VLBannerPosition::getName() const {
    return nameOf(vertical) + " " + nameOf(horizontal);
}
