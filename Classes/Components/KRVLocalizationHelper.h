#pragma once

#include <string>

struct KRVLocalizationHelper {
    /// A kit's difficulty as the user reads it, upper-cased. One that is not known counts as hard.
    static std::string localizeDifficulty(const std::string& difficulty);
};
