#pragma once

#include "service/Folder.h"
#include "service/Http.h"

#include <mutex>

namespace service {

/// The kits that users have shared: a record and an archive each, in the state folder. Any thread.
class UserKits {
public:
    static constexpr std::size_t PageSize = 20;

    explicit UserKits(Folder state) : state_(std::move(state)) {}

    /// Gives a new kit its short id; a known one keeps that and its download count.
    Reply save(const std::string& body);
    /// By key or by short id.
    Reply find(const std::string& id) const;
    /// `keys` is the text of a JSON array.
    Reply findByKeys(const std::string& keys) const;
    /// One page, newest first, of the kits whose name or description holds `query`.
    Reply community(int skip, const std::string& query) const;

    /// False once the kit is shared with its sounds, which nobody may replace then.
    bool acceptsArchive(const std::string& key) const;
    Reply storeArchive(const std::string& key, const std::string& bytes);
    /// Counts as a download.
    Reply archive(const std::string& key);

private:
    struct Record;

    std::vector<Record> loadAll() const;
    std::optional<Record> load(const std::string& key) const;
    void store(const Record& record) const;

    Folder state_;
    std::mutex changeMutex_;
};

} // namespace service
