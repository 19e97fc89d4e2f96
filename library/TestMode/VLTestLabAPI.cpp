/*
 * Stores a recorded test on the test lab's server and fetches it again, using the same path for
 * both. A save posts the document's text with the token; a load turns the JSON reply into a VLTest
 * and hands its ownership to the callback. Errors of both go through logErrorThen.
 */
#include "TestMode/VLTestLabAPI.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "Misc/VLDebug.h"
#include "Network/VLUrl.h"
#include "TestMode/VLTest.h"

namespace {

// Project "demo" with scenario 3 gives "/api/demo/3". The project is escaped as a single path
// segment.
std::string getTestPath(const std::string& project, int scenario) {
    return "/api/" + VLUrl::escapeSegment(project) + "/" + std::to_string(scenario);
}

// Drops the error's number, logs its message and then calls onFailure, which may be empty.
VLBaseAPI::ErrorCallback logErrorThen(std::function<void()> onFailure) {
    return [onFailure = std::move(onFailure)](int, const std::string& message) {
        VLDebug::error("VLPadsApi", message);
        if (onFailure)
            onFailure();
    };
}

} // namespace

std::string VLTestLabAPI::makeUrl(const std::string& path) {
    return VLSettings::get(VLServiceSettings::TestLabUrl) + path;
}

VLBaseAPI::Request VLTestLabAPI::saveAppTest(const rapidjson::Value& document, const std::string& project, int scenario,
                                             std::function<void(bool)> callback) {
    const Request request = makePOSTRequest(getTestPath(project, scenario), VLJson::toString(document),
                                            VLSettings::get(VLServiceSettings::TestLabToken));
    // The callback is called without a check, so it must not be empty.
    const auto onReply = [callback = std::move(callback)](rapidjson::Document&) { callback(true); };
    sendJSONRequest(request, onReply, logErrorThen({}));
    return request;
}

VLBaseAPI::Request VLTestLabAPI::loadAppTest(const std::string& project, int scenario, TestCallback callback,
                                             std::function<void()> onFailure) {
    const Request request = makeGETRequest(getTestPath(project, scenario));
    const auto onReply = [callback = std::move(callback)](rapidjson::Document& reply) {
        auto test = std::make_unique<velmolib::VLTest>();
        test->parse(reply);
        callback(std::move(test));
    };
    sendJSONRequest(request, onReply, logErrorThen(std::move(onFailure)));
    return request;
}
