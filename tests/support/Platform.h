#pragma once

#include "support/Engine.h"
#include "support/Java.h"

#include <gmock/gmock.h>

namespace test {

/// A fixture for the library's services: the library as Java has loaded it, with the engine-thread dispatcher running
/// and the app not launched.
class Platform : public testing::Test {
protected:
    Platform();
    ~Platform() override;

    /// The console lines so far.
    std::vector<std::string> log() const;
    /// Lets what Java has reported reach the service, and the service's answer reach its caller.
    void settle() { engine.step(3); }

    Engine engine;
    Java java{engine.path()};

private:
    mutable std::mutex mutex_;
    std::vector<std::string> log_;
};

} // namespace test
