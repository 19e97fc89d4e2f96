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

void Tracker::start(Options options) {
    options_ = options;
    paused_ = false;
    const bool started = !options.appToken.empty();
    if (started) {
        report(std::string("Session started in ") +
               (options.environment == Environment::Production ? "production" : "the sandbox") +
               (options.allowIdfaReading ? ", with" : ", without") + " the advertising identifier.");
    } else {
        report("No session: the app token is empty.");
    }
    if (const auto& callback = started ? options.onSessionSuccess : options.onSessionFailure)
        callback();
}

void Tracker::pause() {
    if (options_ && !std::exchange(paused_, true))
        report("Session paused.");
}

void Tracker::resume() {
    if (std::exchange(paused_, false))
        report("Session resumed.");
}

void Tracker::openUrl(const std::string& link) {
    report("Opened through a link of the scheme \"" + link.substr(0, link.find_first_of(":/?")) + "\".");
}

} // namespace attribution
