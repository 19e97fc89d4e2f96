/*
 * Sends tagged messages to a replaceable console callback and, on request, to the crash-report
 * breadcrumbs before that. The four severity functions differ only in the breadcrumb method they
 * hand to `write`, so a console line doesn't show its severity. The callback and the mutex that
 * guards it sit in one shared object, made at first use. `VLTrace` logs the two ends of a scope
 * along the same path.
 */
#include "Misc/VLDebug.h"

#include "Misc/VLCrashAnalytics.h"
#include "Misc/VLDebugNode.h"
#include "Misc/VLPath.h"

#include <csignal>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace {

struct Output {
    std::mutex mutex;
    VLDebug::Console console;
};

Output& output() {
    // Never destroyed: destructors log while the process ends.
    static auto* const instance = new Output;
    return *instance;
}

using Breadcrumb = void (VLCrashAnalytics::*)(const std::string&, const std::string&);

void write(Breadcrumb breadcrumb, const std::string& tag, const std::string& message, bool toCrashAnalytics) {
    if (toCrashAnalytics)
        (VLCrashAnalytics::shared()->*breadcrumb)(tag, message);
    VLDebug::consoleLog(tag, message);
}

} // namespace

void VLDebug::verb(const std::string& tag, const std::string& message, bool toCrashAnalytics) {
    write(&VLCrashAnalytics::verb, tag, message, toCrashAnalytics);
}

void VLDebug::log(const std::string& tag, const std::string& message, bool toCrashAnalytics) {
    write(&VLCrashAnalytics::log, tag, message, toCrashAnalytics);
}

void VLDebug::warn(const std::string& tag, const std::string& message, bool toCrashAnalytics) {
    write(&VLCrashAnalytics::warn, tag, message, toCrashAnalytics);
}

void VLDebug::error(const std::string& tag, const std::string& message, bool toCrashAnalytics) {
    write(&VLCrashAnalytics::error, tag, message, toCrashAnalytics);
}

void VLDebug::consoleLog(const std::string& tag, const std::string& message) {
    // The lock stays held while the callback runs, which keeps lines from different threads apart.
    // The callback must therefore not log or call `setConsole` itself: the mutex is not recursive.
    const std::scoped_lock lock(output().mutex);
    if (output().console)
        output().console("VELMOLIB | " + tag + " | " + message);
}

void VLDebug::setConsole(Console console) {
    const std::scoped_lock lock(output().mutex);
    output().console = std::move(console);
}

void VLDebug::ensure(bool condition, const std::string& message) {
    if (!condition)
        consoleLog("Assertion failed.", message);
}

VLDebugNode* VLDebug::debugNode(engine::Node* node, engine::Color4F fill, engine::Color4F border) {
    if (!node)
        return nullptr;
    // `create` comes before `addChild`, so the outline has no parent yet and its first `update`
    // draws nothing. The colours are thus in place before anything is drawn.
    VLDebugNode* outline = VLDebugNode::create();
    outline->setColors(fill, border);
    node->addChild(outline);
    return outline;
}

void VLDebug::breakpoint() {
    std::raise(SIGTRAP);
}

std::string VLDebug::traceTag(const char* file, const char* function, int line) {
    const std::string name = VLPath::lastComponent(file);
    // Runs twice with the same arguments: first without a buffer, only to learn the length, then
    // to write. That way no path or function name is cut off.
    const auto format = [&](char* text, std::size_t size) {
        return std::snprintf(text, size, "%s::%s[%d]", name.c_str(), function, line);
    };
    const int length = format(nullptr, 0);
    if (length < 0)
        throw std::runtime_error("Error during formatting.");
    std::string tag(static_cast<std::size_t>(length), '\0');
    // The extra byte is for the terminating null, which lands on the string's own terminator.
    // "Foo.cpp::run[12]" measures 16, so the string holds 16 characters and 17 is passed.
    format(tag.data(), tag.size() + 1);
    return tag;
}

VLTrace::VLTrace(std::string tag) : tag_(std::move(tag)) {
    VLDebug::log(tag_, "BEGIN", true);
}

VLTrace::~VLTrace() {
    VLDebug::log(tag_, "END", true);
}
