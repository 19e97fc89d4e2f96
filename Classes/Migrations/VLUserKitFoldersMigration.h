#pragma once

#include "Migrations/VLMigration.h"
#include "Models/VLUserKit.h"

class VLDBManager;
class VLPadsPathResolver;

/// User kits once lay beside the catalogue's kits, where one whose id was a catalogue kit's name shared its folder.
/// This moves each of the given kits into a folder of its own, its pads data file last, so that the kit counts as there
/// only once it is whole. The start-up runs it before it looks for the user kits' files. The resolver and the catalogue
/// must outlive it.
class VLUserKitFoldersMigration : public VLMigration {
public:
    VLUserKitFoldersMigration(const VLPadsPathResolver& paths, const VLDBManager& database, VLUserKitList kits);

    /// Calls `done` before it returns. A move that fails part way is logged, and goes on at the next start.
    void execute(const std::function<void()>& done) override;

private:
    void moveToOwnFolder(const VLUserKit& kit) const;

    const VLPadsPathResolver& paths_;
    const VLDBManager& database_;
    VLUserKitList kits_;
};
