#pragma once

#include "support/Audio.h"
#include "support/Engine.h"
#include "support/Java.h"
#include "support/Service.h"
#include "support/Ui.h"

#include <functional>
#include <memory>

namespace test {

/// The whole app as `korvo` runs it, loaded through JNI, but with no window: frames and sound are stepped by hand.
/// One to a process; `inOwnProcess` gives a test its restarts.
class App : public Engine {
public:
    struct Options {
        engine::Size size{540, 960};
        /// The writable folder; a temporary one when empty.
        std::string folder{};
        /// Runs the web service over the shipped songs. Without it every request fails.
        bool online = true;
        /// The text of a remote_config.json to start with.
        std::string remoteConfig{};
        /// When false, the test calls `launch` after scripting Java or the service.
        bool launch = true;
    };

    App();
    explicit App(const Options& options);
    /// Ends as closing the window does, by going to the background first.
    ~App();

    void launch();
    /// Goes from the splash, through consent and the walkthrough when they come, to the play screen with its kit loaded
    /// and nothing over it. Unless `offerLessons`, school mode counts as introduced. Throws when it does not get there.
    void goToPads(bool offerLessons = false);

    /// The parameters, each as `key=value`, of every analytics event of that name so far.
    std::vector<Java::Arguments> events(const std::string& name) const;

    Audio audio;
    Java java;
    /// Null when offline.
    std::unique_ptr<Service> service;

private:
    bool launched_ = false;
};

/// Runs `body` in a child process and fails when it does. The calling process must not have made an `App` or a `Java`.
void inOwnProcess(const std::function<void()>& body);

} // namespace test
