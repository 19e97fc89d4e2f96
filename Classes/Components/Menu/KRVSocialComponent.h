#pragma once

#include "Fairy/VLFairyComponent.h"

#include <cstdint>

struct KRVSocialComponentParams : VLFairyComponentParams {
    std::string facebookButtonName;
    std::string instagramButtonName;
    std::string tikTokButtonName;
    std::string youTubeButtonName;
    std::string bilibiliButtonName;
    std::string meipaiButtonName;
    std::string weiboButtonName;
    std::string douyinButtonName;
    /// A controller, and the page that it starts on.
    std::string controllerName;
    std::uint8_t pageIndex = 0;
};

/// A row of buttons that open the maker's social pages.
class KRVSocialComponent : public VLFairyComponent {
protected:
    void onConstruct() override;
};
