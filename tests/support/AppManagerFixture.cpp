/*
 * Sets up a small asset folder and a failing web service, then runs the app manager over them. The
 * constructor ships the files and completes a remote config fetch, but makes no manager: `start`
 * must come before `merge`, `addUserKit` or anything else that reaches through `app_`. New
 * catalogue data comes either from the service, after `publish`, or straight into the database
 * through `merge`.
 */
#include "support/AppManagerFixture.h"

#include "Managers/VLAppEvents.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "Misc/VLUserData.h"
#include "Misc/VLZip.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "RemoteConfig/VLRemoteConfig.h"
#include "engine/FileUtils.h"
#include "support/Audio.h"

AppManagerFixture::AppManagerFixture() {
    engine::FileUtils::shared()->setSearchPaths({assets_.path()});
    shipAsset("fetch.json", R"({"detailTimestamp": 100, "kits": [
        {"id": 1, "name": "Street Beat", "authorName": "Ana"},
        {"id": 2, "name": "Night Drive", "musicName": "Été Fou"}]})");
    shipAsset("lessons/default_kit_config.json", R"({"kits": [
        {"file_name_prefix": "street_beat", "prod": "1"}, {"file_name_prefix": "night_drive", "prod": "2"}]})");
    // Of the two prefixes above, only `street_beat` gets a lesson and a sound archive.
    shipAsset("lessons/street_beat_lesson.json", Lessons);
    shipArchive("lessons/street_beat_sounds.zip", {{"Sounds/Street Beat.txt", PadsData}, {"Sounds/pad1_p.ogg", kick_}});
    service_.answer("/api/fetch", service::InternalError);

    VLRemoteConfig::shared()->initialize();
    // An EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(engine.stepUntil(
        [] { return VLRemoteConfig::shared()->getFetchStatus() == VLRemoteConfig::FetchStatus::Succeeded; }));
    // Listens last, so updates sent during the set-up are not counted.
    tokens_.listen<velmolib::Event::DbUpdated>([this] { ++catalogueUpdates_; });
}

std::string AppManagerFixture::sound(double hertz) {
    const test::TempFolder folder;
    // The bytes are read before `folder` goes out of scope and removes the file.
    return VLFile::readString(test::Clip::tone(hertz, 0.1).write(folder.path("sound.ogg")));
}

void AppManagerFixture::start() {
    // The old manager is let go before the user data is reloaded, and the new one initializes from
    // what `restore` brings back.
    app_.reset();
    VLUserData::shared()->clear();
    VLUserData::shared()->restore();
    app_ = engine::makeRef<KRVPadsAppManager>();
    ASSERT_TRUE(app_->initialize());
}

void AppManagerFixture::merge(const std::string& json) {
    auto document = VLJson::document();
    ASSERT_TRUE(VLJson::parse(json, document));
    app_->updateDatabase(app_->getFetchParser()->parse(document));
}

void AppManagerFixture::publish(const std::string& json) {
    // The catalogue is in place before the service recovers, so no successful fetch can miss it.
    service_.write("catalogue.json", json);
    service_.recover();
}

void AppManagerFixture::fetchRemoteConfig(const std::string& json) {
    write(engine.path("remote_config.json"), json);
    bool fetched = false;
    // A fetch that reports failure leaves `fetched` false, so it shows up as a timeout of the wait
    // below.
    VLRemoteConfig::shared()->requestFetch([&](bool success) { fetched = success; });
    ASSERT_TRUE(engine.stepUntil([&] { return fetched; }));
}

void AppManagerFixture::write(const std::string& path, const std::string& bytes) {
    VLDirectory::create(VLPath::removeLastComponent(path));
    ASSERT_TRUE(VLFile::writeString(bytes, path));
}

void AppManagerFixture::shipAsset(const std::string& name, const std::string& bytes) {
    assets_.write("initial/krv/" + name, bytes);
}

void AppManagerFixture::shipArchive(const std::string& name, const std::map<std::string, std::string>& entries) {
    const test::TempFolder sources;
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [entry, bytes] : entries)
        files.emplace_back(sources.write(std::to_string(files.size()), bytes), entry);
    ASSERT_TRUE(VLZip::zip(files, assets_.path("initial/krv/" + name)));
}

VLUserKit* AppManagerFixture::addUserKit(const std::string& id) {
    auto* userKit = engine::create<VLUserKit>();
    userKit->setId(id);
    userKit->setName("Mine");
    userKit->setIsDownloaded(true);
    write(paths()->getDataJsonPath(userKit), PadsData);
    // These bytes are plain text and not audio: enough to check that the file is there or was
    // copied, not to play it.
    write(paths()->getSoundPath(userKit, 0, "p"), "snare");
    db()->addOrUpdateUserKit(userKit);
    app_->saveUserKitsDB();
    return userKit;
}
