/*
 * Keeps the latest options and a paused flag, and writes a line to the local log for starts,
 * pauses, resumes and opened links.
 */
#include "attribution/Tracker.h"

#include "engine/Jni.h"

#include <utility>

namespace attribution {
namespace {

void report(const std::string& line) {
    engine::jni::callStatic("com/velmostudios/velmolib/desktop/LocalLog", "write", "attribution", line);
}

} // namespace

Tracker* Tracker::shared() {
    static Tracker tracker;
    return &tracker;
}

// Nothing is sent, so no session ever succeeds; one without a token fails as it would anywhere.
void Tracker::start(Options options) {
    // A copy, so that the local `options` is still whole below, even if the failure callback calls
    // `start` again.
    options_ = options;
    paused_ = false;
    if (options.appToken.empty()) {
        report("No session: the app token is empty.");
        if (options.onSessionFailure)
            options.onSessionFailure();
        return;
    }
    report(std::string("Set up for ") +
           (options.environment == Environment::Production ? "production" : "the sandbox") +
           (options.allowIdfaReading ? ", with" : ", without") +
           " the advertising identifier. No session is sent: this build reports to nobody.");
}

void Tracker::pause() {
    // The flag changes only after a start, and a second pause in a row logs nothing.
    if (options_ && !std::exchange(paused_, true))
        report("Paused with the app.");
}

void Tracker::resume() {
    // Needs no check of `options_`, since only a pause after a start sets the flag.
    if (std::exchange(paused_, false))
        report("Resumed with the app.");
}

void Tracker::openUrl(const std::string& link) {
    // Cuts at the first of the three characters: "app:x?y" is logged as "app".
    report("Opened through a link of the scheme \"" + link.substr(0, link.find_first_of(":/?")) + "\".");
}

} // namespace attribution
