/*
 * Chooses the words after a run in two steps: findCandidates() narrows the result down to a few
 * localization keys, and draw() picks one at random without repeating the last.
 */
#include "Components/Lessons/VLLessonMessages.h"

#include "Misc/VLCollections.h"
#include "Models/Lessons/KRVKitLessonUtils.h"

namespace VLLessonMessages {
namespace {

using Keys = std::vector<std::string>;

/// A result this close below the best is almost a record.
constexpr float NearRecord = 0.05f;

const Keys Oops = {"app.class.transition.oops_v1", "app.class.transition.oops_v2", "app.class.transition.oops_v3"};
// Indexed by the number of stars. It copies Oops, which must therefore stay defined above it.
const Keys ByStars[] = {
    Oops,
    {"app.class.transition.1star_v1", "app.class.transition.1star_v2"},
    {"app.class.transition.2stars_v1", "app.class.transition.2stars_v2"},
    {"app.class.transition.3stars_v1", "app.class.transition.3stars_v2"},
};

} // namespace

// The order of the tests matters, as each relies on the earlier ones having failed.
Keys findCandidates(float precision, float previousBest, bool lastLesson) {
    const int stars = KRVKitLessonUtils::getStars(precision);
    const int bestStars = KRVKitLessonUtils::getStars(previousBest);
    if (lastLesson) {
        if (stars == 0 && bestStars == 0)
            return Oops;
        return {"app.class.transition.lastlesson_finished_v1", "app.class.transition.lastlesson_finished_v2"};
    }

    if (precision == 1)
        return {"app.class.transition.3stars_100_v1", "app.class.transition.3stars_100_v2"};
    // A kit of words for the star count, used while no star had been earned before or when this
    // run earns more.
    if (bestStars == 0 || stars > bestStars)
        return ByStars[stars];
    if (precision > previousBest && stars == KRVKitLessonUtils::MaxStars)
        return {"app.class.transition.record_above_90_v1", "app.class.transition.record_above_90_v2"};
    if (precision > previousBest)
        return {"app.class.transition.record_below_90_v1", "app.class.transition.record_below_90_v2"};
    // Here the run has not beaten the best. Against 0.80, a run of 0.77 misses by 0.03 and is
    // almost a record, while 0.70 misses by 0.10 and is distant.
    if (previousBest - precision <= NearRecord)
        return {"app.class.transition.record_almost_v1", "app.class.transition.record_almost_v2"};
    if (stars == 0)
        return {"app.class.transition.record_distant_below_50"};
    return {"app.class.transition.record_distant_above_50"};
}

std::string draw(const Keys& candidates, std::string& last) {
    // A single key is returned even if it equals last, and last keeps its value.
    if (candidates.size() == 1)
        return candidates.front();
    Keys others = candidates;
    // At least one key must survive this, which holds for two or more distinct candidates.
    std::erase(others, last);
    return last = VLCollections::select_random(others);
}

} // namespace VLLessonMessages
