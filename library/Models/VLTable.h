#pragma once

#include "engine/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

/// Records by id, in no particular order.
template <class Record>
using VLTable = std::unordered_map<std::string, engine::RefPtr<Record>>;

/// Null when the table has no such id.
template <class Record>
Record* findRecord(const VLTable<Record>& table, const std::string& id) {
    const auto entry = table.find(id);
    return entry == table.end() ? nullptr : entry->second.get();
}

/// The records that pass `test`, in table order.
template <class Record, class Test>
std::vector<engine::RefPtr<Record>> selectRecords(const VLTable<Record>& table, Test test) {
    std::vector<engine::RefPtr<Record>> selected;
    for (const auto& [id, record] : table) {
        if (test(*record))
            selected.push_back(record);
    }
    return selected;
}
