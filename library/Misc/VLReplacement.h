#pragma once

#include <string>
#include <vector>

/// Files put in the place of others as one change, which a run cut short cannot leave half made: the next start puts
/// the older files back. From any thread, one replacement at a time.
class VLReplacement {
public:
    struct Move {
        std::string from;
        /// In the writable folder, and on the file system of `from` and the temporary folder.
        std::string to;
    };

    /// Moves each file over its target, in order. True when all moved; false, with every target as it was, when one
    /// could not, or when what a target holds could not be kept meanwhile; errno then says why a move failed.
    static bool replace(const std::vector<Move>& moves);
    /// Puts back the older files of each replacement that a run left unfinished in the temporary folder. For start-up,
    /// before the temporary folder is emptied.
    static void restoreUnfinished();
    /// Whether `folder`, an entry of the temporary folder, holds files that a replacement could not put back, and so
    /// is not to be removed with the temporary files.
    static bool holdsOlderFiles(const std::string& folder);
};
