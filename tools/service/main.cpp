/*
 * Turns the command line into options, checks them and runs the service until SIGINT or SIGTERM
 * arrives. Mistakes in the arguments travel as `std::invalid_argument` and end in `UsageError`;
 * other exceptions end in `EXIT_FAILURE`. Requests pass through `logExchange`, which wraps the
 * actual handler.
 */
#include "Application/VLSettings.h"
#include "Misc/VLString.h"
#include "Network/VLUrl.h"
#include "service/Service.h"

#include <csignal>
#include <iostream>

namespace {

constexpr int DefaultPort = 8640;
constexpr int HighestPort = 65535;
constexpr int UsageError = 2;

constexpr const char* Usage = R"(Usage: korvo-service --content DIR --state DIR [options]
Serves Korvo's songs and takes its uploads, to this machine only. Start the app with --service and the URL printed.

  --content DIR       the songs, as built into share/korvo/content
  --state DIR         where shared kits, tutorials, feedback and recorded tests are kept
  --port N            the port (default 8640; 0 takes any free one)
  --settings FILE     the app's settings, for the login and the test-lab token to accept
  --certificate FILE  serve https with this PEM certificate ...
  --key FILE          ... and this key
  --require-consent   have the geo-check ask for the consent screen
  --help              show this text
)";

struct CommandLine {
    service::Api::Options api;
    service::Server::Options server;
    bool help = false;
};

int parsePort(const std::string& text) {
    const int port = VLString::getInt(text);
    // Turning the number back into text must give the same text, which rules out "080", "+80" and
    // "80x" without looking at single characters. 0 passes, as it asks for any free port.
    if (std::to_string(port) != text || port < 0 || port > HighestPort)
        throw std::invalid_argument("'" + text + "' is not a port");
    return port;
}

void loadCredentials(const std::string& file, service::Api::Options& options) {
    // `load` reports a problem as text, and an empty text means success. Only then are the
    // credentials taken, since they come from the settings just loaded.
    if (const std::string problem = VLSettings::load(std::filesystem::absolute(file)); !problem.empty())
        throw std::invalid_argument(problem);
    options.takeCredentialsFromSettings();
}

/// Throws `std::invalid_argument`.
CommandLine parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.server.port = DefaultPort;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves `i` on to the value, and the loop's own increment then steps past it: for "--port
        // 80" at 0 and 1, the loop goes on at 2. The next argument is taken whatever it looks
        // like, even if it starts with "--".
        const auto value = [&] {
            if (++i == arguments.size())
                throw std::invalid_argument(option + " needs a value");
            return arguments[i];
        };
        if (option == "--content")
            line.api.contentFolder = value();
        else if (option == "--state")
            line.api.stateFolder = value();
        else if (option == "--port")
            line.server.port = parsePort(value());
        else if (option == "--settings")
            loadCredentials(value(), line.api);
        else if (option == "--certificate")
            line.server.certificateFile = value();
        else if (option == "--key")
            line.server.keyFile = value();
        else if (option == "--require-consent")
            line.api.consentRequired = true;
        else if (option == "--help")
            line.help = true;
        else
            throw std::invalid_argument("unknown option '" + option + "'");
    }
    return line;
}

// Separate from `parse`, so that --help works without the required folders.
void check(const CommandLine& line) {
    if (line.api.contentFolder.empty() || line.api.stateFolder.empty())
        throw std::invalid_argument("--content and --state are required");
    if (!std::filesystem::exists(line.api.contentFolder / "catalogue.json"))
        throw std::invalid_argument(line.api.contentFolder.string() + " has no catalogue.json");
    // The comparison is true when exactly one of the two is given. Both mean https, and neither is
    // fine too.
    if (line.server.certificateFile.empty() != line.server.keyFile.empty())
        throw std::invalid_argument("--certificate and --key go together");
}

// Logs after the call, because the status is known only then.
service::Reply logExchange(const service::Request& request, const service::Handler& api) {
    service::Reply reply = api(request);
    // The line is joined first and written in one insertion, as separate ones could mix with those
    // of another thread. The flush makes it appear at once even when the output goes to a pipe or
    // a file.
    std::cout << std::to_string(reply.status) + ' ' + request.method + ' ' + VLUrl::maskSecrets(request.target) + '\n'
              << std::flush;
    return reply;
}

void serveUntilInterrupted(const CommandLine& line) {
    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t signals;
    // The set has no defined content until it is emptied, so this comes before the signals are
    // added.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask. Moved below the creation of the service, it would leave that
    // service's threads open to the signals, whose default action ends the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const service::Service service(line.api, line.server, logExchange);
    // The URL comes from the running service rather than the options, since port 0 leaves the
    // choice of port open until then.
    std::cout << "Serving at " << service.getUrl() << std::endl;
    int received = 0;
    // Holds this function, and with it `service`, until a signal comes. Returning then destroys
    // the service in the ordinary way, and `main` reports success.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = parse({argv + 1, argv + argc});
        if (line.help) {
            std::cout << Usage;
            return EXIT_SUCCESS;
        }
        check(line);
        serveUntilInterrupted(line);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        // This handler must stay ahead of the one for `std::exception`, its base class, which
        // would otherwise catch usage errors as well and return 1 instead of 2.
        std::cerr << "korvo-service: " << mistake.what() << " (see --help)\n";
        return UsageError;
    } catch (const std::exception& failure) {
        std::cerr << "korvo-service: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
