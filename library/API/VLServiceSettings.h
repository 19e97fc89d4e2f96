#pragma once

#include <string>

/// The VLSettings keys that say where the web services are and how to sign in to them.
struct VLServiceSettings {
    /// Base URLs without a trailing "/".
    static constexpr const char* ApiUrl = "api_url";
    static constexpr const char* FeedbackUrl = "feedback_url";
    static constexpr const char* GeoCheckUrl = "geo_check_url";
    static constexpr const char* TestLabUrl = "test_lab_url";
    static constexpr const char* ShareUrl = "share_url";
    /// Base URLs that end with "/".
    static constexpr const char* KitStorageUrl = "kit_storage_url";
    static constexpr const char* UserKitStorageUrl = "user_kit_storage_url";

    static constexpr const char* LoginUser = "login_user";
    static constexpr const char* LoginPassword = "login_password";
    static constexpr const char* TestLabToken = "test_lab_token";

    /// The base of the bundled songs' covers and previews in the shipped and the stored catalogue.
    /// It stays the same whichever port or server they come from.
    static constexpr const char* BundledUrl = "http://korvo.localhost";

    /// Sets every base URL to its place on one service, and has `BundledUrl` fetched from there too.
    /// False, with nothing changed, when `url` is not a well-formed http or https URL.
    static bool pointAt(std::string url);
};
