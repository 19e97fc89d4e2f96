#include "service/Tokens.h"

#include "Misc/VLString.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace service {
namespace {

constexpr std::chrono::hours Lifetime{1};

} // namespace

bool matchesSecret(const std::string& given, const std::string& expected) {
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

std::string Tokens::issue(const std::string& purpose) {
    const std::lock_guard lock(mutex_);
    dropExpired();
    issued_.push_back({VLString::uuid(), purpose, Clock::now() + Lifetime});
    return issued_.back().token;
}

bool Tokens::isValid(const std::string& token, const std::string& purpose) {
    const std::lock_guard lock(mutex_);
    dropExpired();
    return std::any_of(issued_.begin(), issued_.end(),
                       [&](const Issued& one) { return one.purpose == purpose && matchesSecret(token, one.token); });
}

void Tokens::dropExpired() {
    std::erase_if(issued_, [now = Clock::now()](const Issued& one) { return one.expiry < now; });
}

} // namespace service
