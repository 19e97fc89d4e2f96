/*
 * Keeps each kit's out-of-date flag for lessons in the user data, under a key made from its id, so
 * the flag does not depend on the kit object's lifetime.
 */
#include "Models/KRVKit.h"

#include "Misc/VLUserData.h"

std::string KRVKit::getLessonDirtyKey() const {
    return "kit_" + getId() + "_lessons_dirty";
}

void KRVKit::markLessonsDirty(bool save) {
    VLUserData::shared()->setBool(getLessonDirtyKey(), true, save);
}

bool KRVKit::isLessonsDirty() const {
    return VLUserData::shared()->getBool(getLessonDirtyKey(), false);
}

void KRVKit::cleanLessons() {
    VLUserData::shared()->setBool(getLessonDirtyKey(), false, true);
}

KRVKitList KRVKit::among(const VLKitList& kits) {
    KRVKitList own;
    for (const auto& kit : kits) {
        // The cast gives null for other kinds of kit, which are left out.
        if (auto* ownKit = dynamic_cast<KRVKit*>(kit.get()))
            own.emplace_back(ownKit);
    }
    return own;
}
