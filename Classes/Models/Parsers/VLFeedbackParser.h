#pragma once

#include <rapidjson/document.h>

#include <string>

struct UserFeedback {
    std::string email;
    std::string body;
    std::string platform;
    std::string identity;
    std::string version;
};

/// Writes the body of a feedback message. Each edition of the app has a subclass that names it.
class VLFeedbackParser {
public:
    virtual ~VLFeedbackParser() = default;

    /// A new JSON object, which lives in `document`'s allocator.
    virtual rapidjson::Value toJson(UserFeedback feedback, rapidjson::Document& document) const;

    /// The message as compact JSON text, with this app's platform and version.
    std::string createFeedbackBody(const std::string& email, const std::string& body) const;
};

class KRFeedbackParser : public VLFeedbackParser {
public:
    rapidjson::Value toJson(UserFeedback feedback, rapidjson::Document& document) const override;
};

class KRZFeedbackParser : public VLFeedbackParser {
public:
    rapidjson::Value toJson(UserFeedback feedback, rapidjson::Document& document) const override;
};

class KRNFeedbackParser : public VLFeedbackParser {
public:
    rapidjson::Value toJson(UserFeedback feedback, rapidjson::Document& document) const override;
};
