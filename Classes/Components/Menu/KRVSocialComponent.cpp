#include "Components/Menu/KRVSocialComponent.h"

#include "Misc/VLExternalLink.h"

void KRVSocialComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& own = params<KRVSocialComponentParams>();
    const std::pair<std::string, VLExternalLink::Item> buttons[] = {
        {own.facebookButtonName, VLExternalLink::Facebook}, {own.instagramButtonName, VLExternalLink::Instagram},
        {own.tikTokButtonName, VLExternalLink::TikTok},     {own.youTubeButtonName, VLExternalLink::YouTube},
        {own.bilibiliButtonName, VLExternalLink::Bilibili}, {own.meipaiButtonName, VLExternalLink::Meipai},
        {own.weiboButtonName, VLExternalLink::Weibo},       {own.douyinButtonName, VLExternalLink::Douyin},
    };
    for (const auto& [name, link] : buttons)
        bindClick(name, [link = link] { VLExternalLink::open(link); });
    setControllerIndex(own.controllerName, own.pageIndex);
}
