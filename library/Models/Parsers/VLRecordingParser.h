#pragma once

#include "Models/Parsers/VLJsonParser.h"
#include "Models/VLSoundFile.h"

/// The description that lies beside each saved recording.
class VLRecordingParser : public VLJsonParser<VLSoundFile> {
public:
    VLSoundFile* parse(const rapidjson::Value& value) const override;
    rapidjson::Value toJson(const VLSoundFile* recording, rapidjson::Document& document) const override;
};
