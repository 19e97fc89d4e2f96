#pragma once

#include "Migrations/VLMigration.h"

#include <string>
#include <vector>

class VLKit;

/// Moves the older app's user kits up out of their "Sounds" folders and registers them, under stand-in names until the
/// server has told the real ones.
class VLKitsMigration : public VLMigration {
public:
    void execute(const std::function<void()>& done) override;
    /// Whether no old kit is left. Whoever runs the migration calls the app manager's `setMigratedKits` when it is so.
    bool isComplete() const { return findUserKitIds().empty(); }

    /// Stops at the first file that cannot be moved, and is false then.
    static bool moveKitFiles(const VLKit* kit, const std::string& oldFolder);
    /// The files of an old kit that exist, its pads data file last. Deletes the "__MACOSX" folder in `root`.
    static std::vector<std::string> getKitFiles(const VLKit* kit, const std::string& root);

private:
    static std::vector<std::string> findUserKitIds();
    static void migrateUserKits(const std::vector<std::string>& ids);
    static void fetchNames(const std::vector<std::string>& ids);
};
