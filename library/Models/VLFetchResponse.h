#pragma once

#include "Models/VLCategory.h"
#include "Models/VLCategoryLink.h"
#include "Models/VLKit.h"
#include "Models/VLTable.h"

#include <cstdint>

/// One snapshot of the catalogue: a reply of the server, or the content of the catalogue file.
class VLFetchResponse : public engine::Ref {
public:
    VLTable<VLKit> kits;
    VLTable<VLCategory> categories;
    VLTable<VLKitCategory> kitCategories;
    VLTable<VLGroupCategory> groupCategories;
    int64_t fetchTimestamp = 0;
};
