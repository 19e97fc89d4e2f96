#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// The real Java side on a JVM that checks every JNI call. One to a process. It starts no desktop program: those
/// show as calls of "Desktop.start".
class Java {
public:
    using Arguments = std::vector<std::string>;

    explicit Java(const std::string& writableFolder);
    ~Java();

    /// From now on `call`, written "Class.method", gives this answer instead of what the desktop would do.
    /// With `firstArgument`, only the calls that begin with it do.
    void answer(const std::string& call, const std::string& answer,
                const std::optional<std::string>& firstArgument = std::nullopt);
    /// The arguments of each call so far, as text.
    std::vector<Arguments> calls(const std::string& call) const;
    /// Every call so far, in order, as "Class.method(argument, argument)".
    std::vector<std::string> history() const;
    void forgetCalls();

    /// Called by Java, on any thread.
    std::optional<std::string> observe(const std::string& call, const Arguments& arguments);

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Arguments>> calls_;
    std::map<std::pair<std::string, std::optional<std::string>>, std::string> answers_;
};

} // namespace test
