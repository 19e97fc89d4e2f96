#include "Models/Lessons/VLKitLessonParser.h"

#include "Misc/VLCrashAnalytics.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

/// A pad number may be written as a real, such as 3.0. One that is no whole number reads as 0, which is on no pad.
int readPadNumber(const VLJson::Value& step) {
    const double number = VLJson::getDouble(step, "pad");
    const bool whole = std::trunc(number) == number && std::abs(number) <= std::numeric_limits<int>::max();
    return whole ? static_cast<int>(number) : 0;
}

using IsType = bool (VLJson::Value::*)() const;

/// A member that is missing reads as its default, but one of another type means that the file is not a lessons file.
void expectType(const VLJson::Value& object, const char* key, IsType isType) {
    const VLJson::Value* value = VLJson::find(object, key);
    if (value && !(value->*isType)())
        throw std::runtime_error(std::string("The member '") + key + "' is of another type");
}

void expectObject(const VLJson::Value& value, const char* what) {
    if (!value.IsObject())
        throw std::runtime_error(std::string(what) + " is no object");
}

} // namespace

const std::map<std::string, VLLessonType> VLKitLessonParser::kStringIdsToLessonTypes = {
    {"normal", VLLessonType::Normal},
    {"showtime", VLLessonType::Showtime},
    {"showtime_partial", VLLessonType::ShowtimePartial},
    {"showtime_full", VLLessonType::ShowtimeFull},
};

std::shared_ptr<KRVKitLesson> VLKitLessonParser::parse(const VLJson::Value& root, VLPadsKit* kit) {
    try {
        expectObject(root, "The lessons file");
        expectType(root, "bpm", &VLJson::Value::IsNumber);
        expectType(root, "lessons", &VLJson::Value::IsArray);
        std::vector<VLLesson> lessons;
        for (const auto& lesson : VLJson::getArray(root, "lessons").GetArray())
            lessons.push_back(parseLesson(lesson));
        // A song is never sold with no lessons: an empty list is a file that went wrong on its way.
        if (lessons.empty())
            throw std::runtime_error("The lessons file holds no lesson");
        return std::make_shared<KRVKitLesson>(kit, VLJson::getFloat(root, "bpm"), std::move(lessons));
    } catch (const std::exception& error) {
        VLCrashAnalytics::shared()->recordException("Velmolib - KitLessonParser error - ", error);
        return nullptr;
    }
}

VLLesson VLKitLessonParser::parseLesson(const VLJson::Value& json) {
    expectObject(json, "A lesson");
    expectType(json, "duration", &VLJson::Value::IsNumber);
    expectType(json, "type", &VLJson::Value::IsString);
    expectType(json, "steps", &VLJson::Value::IsArray);
    VLLesson lesson;
    lesson.duration = VLJson::getFloat(json, "duration");
    if (VLJson::exists(json, "type")) {
        const std::string name = VLJson::getString(json, "type");
        const auto type = kStringIdsToLessonTypes.find(name);
        if (type == kStringIdsToLessonTypes.end())
            throw std::runtime_error("Unknown lesson type '" + name + "'");
        lesson.type = type->second;
    }
    for (const auto& step : VLJson::getArray(json, "steps").GetArray())
        lesson.steps.push_back(parseLessonStep(step));
    return lesson;
}

VLLessonStep VLKitLessonParser::parseLessonStep(const VLJson::Value& json) {
    expectObject(json, "A step");
    expectType(json, "time", &VLJson::Value::IsNumber);
    expectType(json, "pad", &VLJson::Value::IsNumber);
    VLLessonStep step;
    step.time = VLJson::getFloat(json, "time");
    step.pad = readPadNumber(json);
    tryParseFinger(&step.mobileFinger, json, "mobile_finger");
    tryParseFinger(&step.tabletFinger, json, "tablet_finger");
    return step;
}

bool VLKitLessonParser::tryParseFinger(VLFinger* finger, const VLJson::Value& step, const char* key) {
    const VLJson::Value* value = VLJson::find(step, key);
    if (value)
        *finger = parseFinger(*value);
    return value != nullptr;
}

VLFinger VLKitLessonParser::parseFinger(const VLJson::Value& value) {
    for (const VLFinger finger : AllFingers) {
        if (value.IsString() && VLFingerNames::to_string(finger) == value.GetString())
            return finger;
    }
    return VLFinger::None;
}
