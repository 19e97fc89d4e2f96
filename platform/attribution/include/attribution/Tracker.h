#pragma once

#include <functional>
#include <optional>
#include <string>

namespace attribution {

enum class Environment { Sandbox, Production };

struct Options {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    std::function<void()> onSessionSuccess;
    std::function<void()> onSessionFailure;
    /// Gets the link that led to the installation; answers whether it should be opened.
    std::function<bool(const std::string& link)> onDeferredDeepLink;
    bool allowIdfaReading = false;

    /// Whether the device's advertising identifier may be read.
    void setAllowIdfaReading(bool allow) { allowIdfaReading = allow; }
};

/// Follows the app's sessions and the links that open it, and reports them to the local log and nobody else.
/// Neither the token nor a link is written there. Engine thread only.
class Tracker {
public:
    static Tracker* shared();

    /// Takes the options in place of those of an earlier start. A session fails at once when the token is empty;
    /// otherwise none is sent, and neither session callback is called.
    void start(Options options);
    /// Both do nothing before `start`.
    void pause();
    void resume();
    /// Reports that the app is being opened through a link.
    void openUrl(const std::string& link);

    /// The options of the latest start, if any.
    const std::optional<Options>& getOptions() const { return options_; }

private:
    std::optional<Options> options_;
    bool paused_ = false;
};

} // namespace attribution
