#include "API/VLServiceSettings.h"

#include "Application/VLSettings.h"
#include "engine/Network.h"

bool VLServiceSettings::pointAt(std::string url) {
    while (url.ends_with('/'))
        url.pop_back();
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return false;

    for (const char* key : {ApiUrl, FeedbackUrl, GeoCheckUrl, TestLabUrl})
        VLSettings::set(key, url);
    VLSettings::set(KitStorageUrl, url + "/kits/");
    VLSettings::set(UserKitStorageUrl, url + "/userkits/");
    VLSettings::set(ShareUrl, url + "/share");
    engine::network::setAlias(BundledUrl, url);
    return true;
}
