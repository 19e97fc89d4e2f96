/*
 * Keeps the user data in a sorted map in memory and writes it as one encrypted JSON object.
 * Restoring decides first whether the file in place is absent, forbidden, unreadable or good, and
 * sets two flags that save obeys, so that data which could not be read is not overwritten. Setters
 * change the map and then save when asked to, or when an earlier save failed. Failures are logged
 * and posted on the event bus. Restore before the first save, since a save writes only what the
 * map holds.
 */
#include "Misc/VLUserData.h"

#include "Misc/VLCrypto.h"
#include "Misc/VLDebug.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLFile.h"
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>

namespace {

constexpr auto Tag = "VLUserData";

// Decryption alone does not prove the content good, so the result must also parse as a JSON object
// before it counts as saved data.
bool isStore(const std::string& json) {
    rapidjson::Document document;
    return VLJson::parse(json, document) && document.IsObject();
}

/// Anything in the file's place, even what cannot be read, may hold the progress.
bool isTaken(const std::string& path) {
    // Other errors, such as a folder that may not be searched, count as taken. The link itself is
    // examined, so a dangling link counts as taken too.
    std::error_code unseen;
    return std::filesystem::symlink_status(path, unseen).type() != std::filesystem::file_type::not_found;
}

/// A file that its permissions keep from this user is whole, and may be read once they are mended.
bool isForbidden(const std::string& path) {
    // Opens the file only to learn the reason from errno; a file that opens, or fails for another
    // reason, is not forbidden.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        close(file);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

/// Another build's key, or a damaged sector, must not cost the progress for good: the file is kept under a new name.
/// False when it could not be, and so must not be saved over.
bool keepAside(const std::string& path, bool tell) {
    std::string failure;
    const std::string aside = VLFile::keepAside(path, failure);
    if (aside.empty()) {
        VLDebug::error(Tag, "The saved data cannot be read, nor kept aside, so nothing is saved over it: " + failure);
        if (tell)
            VLEventBus::shared()->post(velmolib::Event::UserDataNotRead{.keptAt = path, .inPlace = true});
        return false;
    }
    VLDebug::error(Tag, "The saved data cannot be read, so it is kept as " + aside + " and the app starts afresh.");
    if (tell)
        VLEventBus::shared()->post(velmolib::Event::UserDataNotRead{.keptAt = aside});
    return true;
}

} // namespace

VLUserData* VLUserData::shared() {
    // Held by a plain pointer, so the end of the process does not run the destructor, nor the save
    // in it.
    static auto* const instance = new VLUserData;
    return instance;
}

VLUserData::~VLUserData() {
    save();
    VLDebug::log(Tag, "Release");
}

void VLUserData::initialize() {
    restore();
}

void VLUserData::restore() {
    VLDebug::verb(Tag, "Restore from file.");
    const std::string path = getSavePath();
    // No file reads as empty bytes, the same as an empty file: neither is kept aside nor reported.
    // No value means that something is there but could not be read.
    const std::optional<std::string> bytes =
        isTaken(path) ? engine::FileUtils::shared()->readFile(path) : std::string();
    // Tested before anything is kept aside, because a forbidden file must stay under its own name.
    // The early return also leaves the items alone.
    forbiddenInPlace_ = !bytes && isForbidden(path);
    if (forbiddenInPlace_) {
        VLDebug::error(Tag, "The saved data may not be read, so it stays as it is and nothing is saved over it.");
        VLEventBus::shared()->post(velmolib::Event::UserDataNotRead{.keptAt = path, .inPlace = true});
        return;
    }
    std::string json;
    // The file is moved aside only when it could not be read, or when it has bytes that do not
    // decrypt to a JSON object. The flag is set only if that move fails too; a good or empty file
    // clears it.
    unreadableInPlace_ =
        (!bytes || (!bytes->empty() && !(VLCrypto::decrypt(*bytes, json) && isStore(json)))) && !keepAside(path, true);
    restore(json);
}

void VLUserData::restore(const std::string& json) {
    rapidjson::Document document;
    // Checked before the items are cleared, so a bad text costs nothing that is in memory.
    if (!VLJson::parse(json, document) || !document.IsObject()) {
        VLDebug::log(Tag, "Not restored because no file with saved data was found.");
        return;
    }
    items_.clear();
    for (const auto& member : document.GetObject())
        items_.insert_or_assign(member.name.GetString(), VLUserDataItem(member.value));
    VLDebug::log(Tag, std::to_string(document.MemberCount()) + " keys restored.");
}

bool VLUserData::save() {
    VLDebug::verb(Tag, "Save to file.");
    // Tries again to move the file away, since the obstacle may have gone. If the file itself has
    // gone, the flag clears as well. No second event is posted, as restore has already told of it.
    if (unreadableInPlace_)
        unreadableInPlace_ = isTaken(getSavePath()) && !keepAside(getSavePath(), false);
    std::string encrypted;
    // Cleared so that a failure which sets no errno is reported without a cause, not with a stale
    // one.
    errno = 0;
    // The flags are tested first, so a blocked save neither encrypts nor touches the file.
    const bool saved = !forbiddenInPlace_ && !unreadableInPlace_ && VLCrypto::encrypt(getContentAsJson(), encrypted) &&
                       VLFile::writeString(encrypted, getSavePath());
    const bool blocked = unreadableInPlace_ || forbiddenInPlace_;
    const std::error_code cause(saved || blocked ? 0 : errno, std::generic_category());
    // The exchange sets the flag and gives its old value, so of several failures in a row only the
    // first is logged and posted. A save that works clears the flag, and the next failure is told
    // again.
    if (!saved && !std::exchange(unsaved_, true)) {
        VLDebug::error(Tag, "Could not save to " + getSavePath() + (cause ? ": " + cause.message() : ""));
        VLEventBus::shared()->post(velmolib::Event::UserDataNotSaved{.blocked = blocked, .cause = cause});
    }
    if (saved)
        unsaved_ = false;
    return saved;
}

std::string VLUserData::getContentAsJson() const {
    auto document = VLJson::document();
    for (const auto& [key, item] : items_)
        VLJson::set(document, key, item.toJson(document));
    return VLJson::toString(document);
}

std::string VLUserData::getSavePath() const {
    return VLFile::getWritablePath("user_data.dat");
}

bool VLUserData::hasKey(const std::string& key) const {
    return items_.contains(key);
}

template <typename T>
T VLUserData::get(const std::string& key, const T& fallback) const {
    const auto found = items_.find(key);
    // The type must match exactly, with no conversion between numbers: a key stored by setInt
    // gives getInt64 its fallback.
    return found == items_.end() ? fallback : found->second.getOr(fallback);
}

bool VLUserData::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

int VLUserData::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

float VLUserData::getFloat(const std::string& key, float fallback) const {
    return get(key, fallback);
}

std::int64_t VLUserData::getInt64(const std::string& key, std::int64_t fallback) const {
    return get(key, fallback);
}

std::string VLUserData::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

void VLUserData::set(const char* operation, const std::string& key, VLUserDataItem item, bool saveNow) {
    VLDebug::verb(Tag, operation + key + " = " + item.valueAsString());
    items_.insert_or_assign(key, std::move(item));
    onSetValue(saveNow);
}

void VLUserData::setBool(const std::string& key, bool value, bool saveNow) {
    set("setBool ", key, VLUserDataItem(value), saveNow);
}

void VLUserData::setInt(const std::string& key, int value, bool saveNow) {
    set("setInt ", key, VLUserDataItem(value), saveNow);
}

void VLUserData::setFloat(const std::string& key, float value, bool saveNow) {
    if (std::isfinite(value))
        set("setFloat ", key, VLUserDataItem(value), saveNow);
    else
        VLDebug::error(Tag, "Not stored, since it is not a finite number: " + key);
}

void VLUserData::setInt64(const std::string& key, std::int64_t value, bool saveNow) {
    set("setInt64 ", key, VLUserDataItem(value), saveNow);
}

void VLUserData::setString(const std::string& key, const std::string& value, bool saveNow) {
    set("setString ", key, VLUserDataItem(value), saveNow);
}

void VLUserData::onSetValue(bool saveNow) {
    // After a failed save, a setter called with saveNow false saves too, so the changes reach the
    // file as soon as it can be written.
    if (saveNow || unsaved_)
        save();
}

void VLUserData::remove(const std::string& key) {
    VLDebug::verb(Tag, "Remove " + key);
    // The key stays in the file until the next save.
    items_.erase(key);
}

void VLUserData::clear() {
    items_.clear();
}

void VLUserData::printItemsForDebug() const {
    VLDebug::log(Tag, "Current state (" + std::to_string(items_.size()) + " keys):");
    for (const auto& [key, item] : items_)
        VLDebug::log(Tag, key + " = " + item.valueAsString());
}
