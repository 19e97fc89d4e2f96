#pragma once

#include <string>
#include <vector>

/// The motivating words after a run.
namespace VLLessonMessages {

/// The localization keys that suit a result; at least one.
std::vector<std::string> findCandidates(float precision, float previousBest, bool lastLesson);

/// Draws one of the keys. Where there is a choice it is never `last`, and becomes the new `last`.
std::string draw(const std::vector<std::string>& candidates, std::string& last);

} // namespace VLLessonMessages
