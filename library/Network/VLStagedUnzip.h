#pragma once

#include "Misc/VLZip.h"

#include <string>

struct VLStagedUnzip {
    /// Unzips into the temporary folder, and moves the files into `destination` only when all of them are whole.
    /// Files of the same name are replaced and others stay. On failure the destination is as it was, and `failure`,
    /// when given, says why.
    static bool unzip(const std::string& archive, const std::string& destination, VLZip::Failure* failure = nullptr);
};
