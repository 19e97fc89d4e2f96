#pragma once

#include "Managers/VLPadsDBManager.h"

/// Korvo's catalogue, whose kits are `KRVKit`s. Updating a kit marks its lessons as out of date.
class KRVDBManager : public VLPadsDBManager {
public:
    /// What to learn after `kit`: every other kit, the nearest in difficulty first, and among
    /// equals the one in which the user has come the least far.
    VLKitList getRecommendedLessons(const VLKit* kit) const;

protected:
    void updateKit(VLKit* stored, const VLKit* incoming) override;
    void didUpdateKits() override;
};
