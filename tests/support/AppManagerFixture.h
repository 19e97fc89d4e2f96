#pragma once

#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Models/KRVKit.h"
#include "support/Platform.h"
#include "support/Service.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>

/// The app manager without screens, over the real service and a small catalogue of its own: "Street Beat" (id 1, the
/// default kit) and "Night Drive" (id 2), at time stamp 100. The service fails every catalogue fetch until `publish`.
class AppManagerFixture : public test::Platform {
protected:
    using Texts = std::vector<std::string>;

    static constexpr const char* PadsData =
        R"({"preset": "p", "groups": {"pad1": 1}, "behaviour": {"pad1": 200}, "colors": {"pad1": "roxo"}})";
    static constexpr const char* Lessons =
        R"({"bpm": 90, "lessons": [{"duration": 4, "steps": [{"time": 1, "pad": 1}]}]})";

    AppManagerFixture();

    /// The bytes of a short Ogg Vorbis file.
    static std::string sound(double hertz);

    /// Starts the app manager; when one is running, as after a restart.
    void start();
    /// Merges a fetch document into the running catalogue.
    void merge(const std::string& json);
    /// Makes this the service's catalogue.
    void publish(const std::string& json);
    /// Lays a JSON object over the shipped remote config, by a completed fetch.
    void fetchRemoteConfig(const std::string& json);

    /// Creates the file's folder too.
    static void write(const std::string& path, const std::string& bytes);
    void shipAsset(const std::string& name, const std::string& bytes);
    /// Ships a zip archive of entries by name.
    void shipArchive(const std::string& name, const std::map<std::string, std::string>& entries);

    KRVKit* kit(const std::string& id) const { return static_cast<KRVKit*>(db()->getKit(id)); }
    /// Stores a user kit with one pad, files and all.
    VLUserKit* addUserKit(const std::string& id);
    KRVDBManager* db() const { return app_->getDatabase(); }
    KRVPathResolver* paths() const { return app_->getPathResolver(); }

    template <class Record>
    static Texts ids(const std::vector<engine::RefPtr<Record>>& records) {
        Texts result;
        for (const auto& record : records)
            result.push_back(record->getId());
        return result;
    }

    /// The sound of the shipped default kit's one pad.
    const std::string kick_ = sound(60);
    test::Service service_;
    test::TempFolder assets_;
    engine::RefPtr<KRVPadsAppManager> app_;
    int catalogueUpdates_ = 0;
    VLEventTokens tokens_;
};
