#pragma once

#include "API/VLBaseAPI.h"

#include <memory>

namespace velmolib {
class VLTest;
}

/// The client of the test lab, which keeps one recorded test for each project and scenario. Its URL and token are
/// settings. A request that fails logs its error and does not call `callback`.
class VLTestLabAPI : public VLBaseAPI {
public:
    using TestCallback = std::function<void(std::unique_ptr<velmolib::VLTest>)>;

    std::string makeUrl(const std::string& path) override;

    Request saveAppTest(const rapidjson::Value& document, const std::string& project, int scenario,
                        std::function<void(bool)> callback);
    /// JSON that is no test file loads as a test without events.
    Request loadAppTest(const std::string& project, int scenario, TestCallback callback,
                        std::function<void()> onFailure = {});
};
