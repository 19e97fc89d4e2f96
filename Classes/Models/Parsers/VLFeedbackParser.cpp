#include "Models/Parsers/VLFeedbackParser.h"

#include "Application/Velmolib.h"
#include "Misc/VLJson.h"
#include "Misc/VLPlatform.h"

rapidjson::Value VLFeedbackParser::toJson(UserFeedback feedback, rapidjson::Document& document) const {
    auto app = VLJson::object();
    VLJson::set(document, app, "identity", feedback.identity);
    VLJson::set(document, app, "version", feedback.version);

    auto value = VLJson::object();
    VLJson::set(document, value, "email", feedback.email);
    VLJson::set(document, value, "body", feedback.body);
    VLJson::set(document, value, "platform", feedback.platform);
    VLJson::set(document, value, "app", app);
    return value;
}

std::string VLFeedbackParser::createFeedbackBody(const std::string& email, const std::string& body) const {
    auto document = VLJson::document();
    return VLJson::toString(toJson({email, body, VLPlatform::name(), {}, Velmolib::getAppVersion()}, document));
}

rapidjson::Value KRFeedbackParser::toJson(UserFeedback feedback, rapidjson::Document& document) const {
    feedback.identity = "KORVO";
    return VLFeedbackParser::toJson(std::move(feedback), document);
}

rapidjson::Value KRZFeedbackParser::toJson(UserFeedback feedback, rapidjson::Document& document) const {
    feedback.identity = "KORVO_ZANDRO";
    return VLFeedbackParser::toJson(std::move(feedback), document);
}

rapidjson::Value KRNFeedbackParser::toJson(UserFeedback feedback, rapidjson::Document& document) const {
    feedback.identity = "KORVO_NIMBUS";
    return VLFeedbackParser::toJson(std::move(feedback), document);
}
