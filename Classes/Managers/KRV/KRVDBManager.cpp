/*
 * Keeps the catalogue's kits up to date and ranks them as suggestions. The ranking adds a
 * difficulty penalty to the highest lesson reached and sorts upwards, so a low score comes first.
 * Updating copies the KRVKit fields after the base class has done its part, and user data is saved
 * when the update is over.
 */
#include "Managers/KRV/KRVDBManager.h"

#include "Misc/VLUserData.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLessonUtils.h"

#include <algorithm>
#include <array>

namespace {

// The order gives the row and column numbers of DifficultyPenalties, so the two must change
// together.
constexpr std::array<std::string_view, 3> Difficulties = {"easy", "medium", "hard"};

// From the row's difficulty to the column's. A step outweighs any number of lessons.
constexpr int DifficultyPenalties[3][3] = {
    {0, 1000, 2000},
    {2000, 0, 1000},
    {2000, 1000, 0},
};

/// `Difficulties.size()` for a kit with none of them.
size_t getDifficultyIndex(const VLKit* kit) {
    const auto* productKit = dynamic_cast<const KRVKit*>(kit);
    if (!productKit)
        return Difficulties.size();
    return std::find(Difficulties.begin(), Difficulties.end(), productKit->getDifficulty()) - Difficulties.begin();
}

// A kit without a known difficulty costs nothing, and so ranks level with kits of the same
// difficulty.
int getDifficultyPenalty(const VLKit* from, const VLKit* to) {
    const size_t row = getDifficultyIndex(from);
    const size_t column = getDifficultyIndex(to);
    return row < Difficulties.size() && column < Difficulties.size() ? DifficultyPenalties[row][column] : 0;
}

} // namespace

// From a "medium" kit, a medium one at lesson 5 scores 5, a hard one at lesson 3 scores 1000 + 3 =
// 1003 and an easy one at lesson 0 scores 2000, which is also their order.
VLKitList KRVDBManager::getRecommendedLessons(const VLKit* kit) const {
    std::vector<std::pair<int, VLKit*>> scored;
    for (VLKit* other : getKits()) {
        if (other != kit)
            scored.emplace_back(getDifficultyPenalty(kit, other) + KRVKitLessonUtils::getHighestLesson(other), other);
    }
    // Stable, so equal scores keep the order of getKits().
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    VLKitList kits;
    for (const auto& [score, other] : scored)
        kits.emplace_back(other);
    return kits;
}

void KRVDBManager::updateKit(VLKit* stored, const VLKit* incoming) {
    VLPadsDBManager::updateKit(stored, incoming);
    // The casts are unchecked: both kits must be KRVKits.
    auto& to = static_cast<KRVKit&>(*stored);
    const auto& from = static_cast<const KRVKit&>(*incoming);
    to.setLessonUpdateTime(from.getLessonUpdateTime());
    to.setImageUrl(from.getImageUrl());
    to.setDifficulty(from.getDifficulty());
    to.setSoundtrackUrl(from.getSoundtrackUrl());
    to.setNumberOfLessons(from.getNumberOfLessons());
    to.isAuthorial = from.isAuthorial;
    to.markLessonsDirty(false);
}

void KRVDBManager::didUpdateKits() {
    VLUserData::shared()->save();
}
