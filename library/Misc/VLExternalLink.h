#pragma once

#include <string>

/// The maker's pages. Their addresses are settings.
class VLExternalLink {
public:
    /// 0 to 4 are the store pages of the maker's apps.
    enum Item : int {
        DeveloperPage = 5,
        PrivacyPolicy,
        TermsOfService,
        Facebook,
        Instagram,
        TikTok,
        YouTube,
        Video,
        Bilibili,
        Meipai,
        Weibo,
        Douyin,
    };

    /// A store page; an item that has none gives a default one.
    static std::string getIosLink(Item item);
    static std::string getAndroidLink(Item item);
    /// Empty for the store pages.
    static std::string getGlobalLink(Item item);
    static std::string getLink(Item item);
    static void open(Item item);
};
