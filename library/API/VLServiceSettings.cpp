#include "API/VLServiceSettings.h"

#include "Application/VLSettings.h"
#include "engine/Network.h"

bool VLServiceSettings::pointAt(std::string url) {
    while (url.ends_with('/'))
        url.pop_back();
    if (!engine::network::findUrlProblem(url).empty())
        return false;

    for (const char* key : {ApiUrl, FeedbackUrl, GeoCheckUrl, TestLabUrl})
        VLSettings::set(key, url);
    VLSettings::set(KitStorageUrl, url + "/kits/");
    VLSettings::set(UserKitStorageUrl, url + "/userkits/");
    VLSettings::set(ShareUrl, url + "/share");
    engine::network::setAlias(BundledUrl, url);
    return true;
}
