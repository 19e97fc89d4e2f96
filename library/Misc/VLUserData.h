#pragma once

#include "Misc/VLUserDataItem.h"

#include <map>
#include <string>
#include <system_error>

namespace velmolib::Event {

/// Posted on the event bus when a save of the user data fails, once until a save works again.
struct UserDataNotSaved {
    /// A file that could not be read stands in the way, and no name was free to keep it under.
    bool blocked = false;
    /// Otherwise, why the file could not be written.
    std::error_code cause{};
};

/// Posted on the event bus when the saved user data is there but cannot be read.
struct UserDataNotRead {
    /// Where the file is now: beside its place, under a new name, or still in it.
    std::string keptAt;
    /// Nothing is saved over it in this run, since it stays in its place.
    bool inPlace = false;
};

} // namespace velmolib::Event

/// The user's choices, counters and progress, kept in one encrypted file. Engine thread only.
class VLUserData {
public:
    static VLUserData* shared();

    ~VLUserData();

    void initialize();
    /// A file or text that cannot be read leaves the items as they are. A file that is there but cannot be read,
    /// decrypted or parsed is first renamed to one beside it whose name ends in ".unreadable", so that no save replaces
    /// it. While it cannot be renamed, every save fails without touching it and tries the rename again. One that may
    /// not be opened, for its permissions, is left where it is, and no save of this run touches it. Either way
    /// `velmolib::Event::UserDataNotRead` says where it is.
    void restore();
    void restore(const std::string& json);
    /// Replaces the file whole, or keeps the old one. After a failure every change saves, until a save works.
    bool save();
    std::string getContentAsJson() const;
    std::string getSavePath() const;

    bool hasKey(const std::string& key) const;
    // A key that is absent, or holds another type, gives the fallback.
    bool getBool(const std::string& key, bool fallback) const;
    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;
    std::int64_t getInt64(const std::string& key, std::int64_t fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;

    // Saving rewrites the whole file: to change several keys, pass false and call `save` once.
    void setBool(const std::string& key, bool value, bool saveNow);
    void setInt(const std::string& key, int value, bool saveNow);
    /// A NaN or an infinity, which the file cannot hold, is refused.
    void setFloat(const std::string& key, float value, bool saveNow);
    void setInt64(const std::string& key, std::int64_t value, bool saveNow);
    void setString(const std::string& key, const std::string& value, bool saveNow);
    void onSetValue(bool saveNow);

    /// Neither of these saves.
    void remove(const std::string& key);
    void clear();

    void printItemsForDebug() const;

private:
    template <typename T>
    T get(const std::string& key, const T& fallback) const;
    void set(const char* operation, const std::string& key, VLUserDataItem item, bool saveNow);

    std::map<std::string, VLUserDataItem> items_;
    bool unsaved_ = false;
    /// The file in place could not be read, nor renamed out of the way.
    bool unreadableInPlace_ = false;
    /// The file in place may not be opened; it is not renamed either.
    bool forbiddenInPlace_ = false;
};
