#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace service {

/// Compares in constant time. An empty `expected` matches nothing, so an unset secret opens no door.
bool matchesSecret(const std::string& given, const std::string& expected);

/// Random tokens, each good for one purpose and for an hour. They do not outlive the service. Any thread.
class Tokens {
public:
    std::string issue(const std::string& purpose);
    bool isValid(const std::string& token, const std::string& purpose);

private:
    using Clock = std::chrono::steady_clock;

    struct Issued {
        std::string token;
        std::string purpose;
        Clock::time_point expiry;
    };

    void dropExpired();

    std::mutex mutex_;
    std::vector<Issued> issued_;
};

} // namespace service
