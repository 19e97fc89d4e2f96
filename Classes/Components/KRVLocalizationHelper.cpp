/*
 * Picks one of three texts by exact, case-sensitive match: "medium" and "normal" share one, while
 * "Easy" reads as hard.
 */
#include "Components/KRVLocalizationHelper.h"

#include "Misc/VLLocalization.h"

std::string KRVLocalizationHelper::localizeDifficulty(const std::string& difficulty) {
    if (difficulty == "easy")
        return VLLocalization::getUppercased("app.general.easy");
    const bool normal = difficulty == "medium" || difficulty == "normal";
    return VLLocalization::getUppercased(normal ? "app.general.normal" : "app.general.hard");
}
