#pragma once

#include <string>

struct VLStagedUnzip {
    /// Unzips into the temporary folder, and moves the files into `destination` only when all of them are whole.
    /// Files of the same name are replaced and others stay. On failure the destination is as it was.
    static bool unzip(const std::string& archive, const std::string& destination);
};
