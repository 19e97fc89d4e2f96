#include "BundledService.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "Misc/VLString.h"
#include "service/Service.h"

BundledService::BundledService(const std::filesystem::path& contentFolder, const std::filesystem::path& stateFolder) {
    // Both ends are in this process, so where no secret is configured one made up for the run will do.
    for (const char* key :
         {VLServiceSettings::LoginUser, VLServiceSettings::LoginPassword, VLServiceSettings::TestLabToken}) {
        if (VLSettings::get(key).empty())
            VLSettings::set(key, VLString::uuid());
    }

    service::Api::Options options;
    options.contentFolder = contentFolder;
    options.stateFolder = stateFolder;
    options.catalogueBaseUrl = VLServiceSettings::BundledUrl;
    options.takeCredentialsFromSettings();
    service_ = std::make_unique<service::Service>(std::move(options), service::Server::Options());
    VLServiceSettings::pointAt(service_->getUrl());
}

BundledService::~BundledService() = default;
