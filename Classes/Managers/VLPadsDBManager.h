#pragma once

#include "Managers/VLDBManager.h"
#include "Models/VLUserKit.h"

/// Adds favourites and the user's own kits to the catalogue. Its kits are `VLPadsKit`s.
class VLPadsDBManager : public VLDBManager {
public:
    /// Deleted kits included, in table order.
    VLKitList getFavoriteKits() const;

    /// In table order.
    VLUserKitList getUserKits() const;
    /// Null when unknown.
    VLUserKit* getUserKit(const std::string& id) const;
    const VLTable<VLUserKit>& getUserKitsTable() const { return userKits_; }

    /// In memory only; the app manager's `saveUserKitsDB` writes the file.
    void addOrUpdateUserKit(VLUserKit* kit);
    void deleteUserKit(const VLUserKit* kit);

protected:
    void updateKit(VLKit* stored, const VLKit* incoming) override;

private:
    VLTable<VLUserKit> userKits_;
};
