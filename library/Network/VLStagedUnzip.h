#pragma once

#include "Misc/VLZip.h"

#include <functional>
#include <string>

struct VLStagedUnzip {
    struct Options {
        /// Where each entry goes in the destination; by its own name when empty.
        VLZip::EntryNamer name;
        /// Asked once the files are in the destination; when it answers with a failure they are taken out again.
        std::function<VLZip::Failure()> accept;
        /// Asked once every file is unpacked whole, before any moves in: it may clear the way into the destination.
        std::function<void()> prepare;
    };

    /// Unzips into the temporary folder, and moves the files into `destination` only when all of them are whole.
    /// Files of the same name are replaced and others stay. On failure the destination is as it was, and `failure`,
    /// when given, says why. Should a file fail to go back, the staging folder is kept with what it holds, and the
    /// log names it.
    static bool unzip(const std::string& archive, const std::string& destination, const Options& options = {},
                      VLZip::Failure* failure = nullptr);
    /// Whether `folder`, an entry of the temporary folder, is such a kept staging folder, and so not to be removed with
    /// the temporary files. Any thread.
    static bool holdsFilesNotPutBack(const std::string& folder);
};
