#pragma once

#include "service/Http.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// The real web service on a free loopback port. While it lives the app's settings point at it, with a login
/// and a test-lab token that it accepts, and it can be told to misbehave.
class Service {
public:
    struct Options {
        /// What it serves; when empty, a folder of its own that `write` fills.
        std::filesystem::path content{};
        /// Serves https with a fresh certificate, which the engine trusts unless `trusted` is false.
        bool tls = false;
        bool trusted = true;
        bool consentRequired = false;
    };

    using Request = service::Request;

    Service();
    explicit Service(Options options);
    ~Service();

    /// The base URL followed by `path`.
    std::string url(const std::string& path = {}) const;

    /// Puts a file, such as "catalogue.json", "media/cover.png" or "kits/Name/Sounds_OGG.zip", in its own content.
    void write(const std::string& relativePath, const std::string& bytes);
    /// Where uploads, feedback and recorded tests end up.
    std::filesystem::path stateFolder() const;

    // Each of these applies to every later request whose decoded path begins with `prefix`; the latest wins.

    /// Answers with this status and body.
    void answer(const std::string& prefix, int status, const std::string& body = {});
    void redirect(const std::string& prefix, const std::string& location);
    /// Holds the answer back until `recover`.
    void stall(const std::string& prefix);
    /// Sends half of the answer, and the rest after `recover`.
    void stallHalfway(const std::string& prefix);
    /// Sends half of the answer and closes the connection.
    void cutShort(const std::string& prefix);
    /// Answers with `bytes` spaces, sent in chunks without saying first how many.
    void flood(const std::string& prefix, std::size_t bytes);
    /// Sends the answer `bytes` at a time: the first at once, and each other once one more `nudge` has come.
    void trickle(const std::string& prefix, std::size_t bytes = 1);
    /// Lets every trickling answer send its next byte.
    void nudge();
    /// Ends all of the above and lets stalled answers go on.
    void recover();

    /// The requests received so far whose target begins with `prefix`, oldest first.
    std::vector<Request> requests(const std::string& prefix = {}) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace test
