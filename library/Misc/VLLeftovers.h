#pragma once

/// What a run that was cut short leaves in the writable folder.
class VLLeftovers {
public:
    /// Undoes the replacements that were cut short, empties the temporary folder but for the files of a kit that an
    /// unzip could not put back and those a replacement could not, and removes the
    /// unfinished writes and downloads that lie beside the app's files. For start-up, before anything is being written.
    static void remove();
};
