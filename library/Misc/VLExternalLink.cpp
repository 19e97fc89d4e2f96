/*
 * Turns an item into a settings key and reads its address there. Items in the table have a key of
 * their own, and some a second one for China; store pages have a key built from the store's name
 * and a number. `getLink` tries the table first and takes the Android store page when that gives
 * nothing.
 */
#include "Misc/VLExternalLink.h"

#include "Application/VLSettings.h"
#include "Managers/VLAppManager.h"
#include "engine/Application.h"

#include <algorithm>

namespace {

using Item = VLExternalLink::Item;

/// The settings that hold an item's address.
struct GlobalLink {
    Item item;
    const char* key;
    // Defaults to `key`, so a row with two values uses one setting everywhere. It must stay
    // declared after `key`, as members are initialised in order.
    const char* keyInChina = key;
};

constexpr GlobalLink GlobalLinks[] = {
    {Item::PrivacyPolicy, "link_privacy_policy"},
    {Item::TermsOfService, "link_terms_of_service"},
    {Item::Facebook, "link_facebook"},
    {Item::Instagram, "link_instagram"},
    {Item::TikTok, "link_tiktok"},
    {Item::YouTube, "link_youtube"},
    {Item::Video, "link_video", "link_video_china"},
    {Item::Bilibili, "link_bilibili"},
    {Item::Meipai, "link_meipai"},
    {Item::Weibo, "link_weibo"},
    {Item::Douyin, "link_tiktok", "link_douyin"},
};

constexpr int DefaultIosItem = 4;
constexpr int DefaultAndroidItem = 0;

std::string storeLink(const std::string& store, Item item, int fallback) {
    // Items 0 to 5 keep their number: "android" with 3 reads "link_android_3". `Facebook` is 8, so
    // it reads "link_android_0" or "link_ios_4".
    const bool inStore = item >= 0 && item <= Item::DeveloperPage;
    return VLSettings::get("link_" + store + '_' + std::to_string(inStore ? item : fallback));
}

bool isChina() {
    // Until there is an app manager, the ordinary keys apply.
    return VLAppManager::shared() && VLAppManager::shared()->isChina();
}

} // namespace

std::string VLExternalLink::getIosLink(Item item) {
    return storeLink("ios", item, DefaultIosItem);
}

std::string VLExternalLink::getAndroidLink(Item item) {
    return storeLink("android", item, DefaultAndroidItem);
}

std::string VLExternalLink::getGlobalLink(Item item) {
    const auto* link = std::find_if(std::begin(GlobalLinks), std::end(GlobalLinks),
                                    [item](const GlobalLink& row) { return row.item == item; });
    return link == std::end(GlobalLinks) ? std::string() : VLSettings::get(isChina() ? link->keyInChina : link->key);
}

std::string VLExternalLink::getLink(Item item) {
    // An empty setting counts as no link: in China an empty "link_video_china" leads to the store
    // page, not to "link_video".
    const std::string global = getGlobalLink(item);
    return global.empty() ? getAndroidLink(item) : global;
}

void VLExternalLink::open(Item item) {
    engine::Application::openURL(getLink(item));
}
