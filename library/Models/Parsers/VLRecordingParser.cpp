/*
 * Converts a saved recording's description to and from JSON, using the same fixed keys on both
 * sides, so that each value written is found again on reading.
 */
#include "Models/Parsers/VLRecordingParser.h"

#include "Misc/VLJson.h"

VLSoundFile* VLRecordingParser::parse(const rapidjson::Value& value) const {
    auto* recording = engine::create<VLSoundFile>();
    recording->setName(VLJson::getString(value, "name"));
    recording->setDate(VLJson::getString(value, "date"));
    // Kept as text like the other values, so a duration stored as a JSON number would read as the
    // default.
    recording->setDuration(VLJson::getString(value, "duration"));
    recording->setFilePath(VLJson::getString(value, "filePath"));
    return recording;
}

rapidjson::Value VLRecordingParser::toJson(const VLSoundFile* recording, rapidjson::Document& document) const {
    auto value = VLJson::object();
    VLJson::set(document, value, "name", recording->getName());
    VLJson::set(document, value, "date", recording->getDate());
    VLJson::set(document, value, "duration", recording->getDuration());
    VLJson::set(document, value, "filePath", recording->getFilePath());
    return value;
}
