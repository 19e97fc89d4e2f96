#pragma once

#include "Misc/VLJson.h"
#include "Models/Lessons/KRVKitLesson.h"

#include <map>
#include <memory>
#include <string>

/// Reads a kit's lessons file. A missing member reads as zero, an empty list or no finger; a member of another type
/// fails the file.
class VLKitLessonParser {
public:
    static const std::map<std::string, VLLessonType> kStringIdsToLessonTypes;

    virtual ~VLKitLessonParser() = default;

    /// Null, after a non-fatal crash report, when the file holds no lesson or any of them cannot be read.
    virtual std::shared_ptr<KRVKitLesson> parse(const VLJson::Value& root, VLPadsKit* kit);

    /// Both throw when a member is of another type, and the first when the lesson's type is unknown.
    virtual VLLesson parseLesson(const VLJson::Value& json);
    virtual VLLessonStep parseLessonStep(const VLJson::Value& json);

    /// False, leaving `finger` alone, when the step has no such member.
    static bool tryParseFinger(VLFinger* finger, const VLJson::Value& step, const char* key);
    /// No finger for anything but the four fingers' names.
    static VLFinger parseFinger(const VLJson::Value& value);
};
