#pragma once

#include "engine/Color.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}
class VLDebugNode;

/// Tagged logging, from any thread. With `toCrashAnalytics` the message is also left as a crash-report breadcrumb.
class VLDebug {
public:
    using Console = std::function<void(const std::string& line)>;

    static void verb(const std::string& tag, const std::string& message, bool toCrashAnalytics = false);
    static void log(const std::string& tag, const std::string& message, bool toCrashAnalytics = false);
    static void warn(const std::string& tag, const std::string& message, bool toCrashAnalytics = false);
    static void error(const std::string& tag, const std::string& message, bool toCrashAnalytics = false);

    static void consoleLog(const std::string& tag, const std::string& message);
    /// Where console lines go, one call at a time. Nowhere by default.
    static void setConsole(Console console);

    /// Logs when `condition` is false; never stops the program.
    static void ensure(bool condition, const std::string& message = {});

    /// Outlines `node`. Null for a null node.
    static VLDebugNode* debugNode(engine::Node* node, engine::Color4F fill, engine::Color4F border);
    /// Traps into an attached debugger.
    static void breakpoint();

    /// "File.cpp::function[line]"; `VL_TAG` gives it for the place where it stands.
    static std::string traceTag(const char* file, const char* function, int line);
};

/// Logs "BEGIN" when made and "END" when it dies, with breadcrumbs. Written `VL_TRACE();`.
class VLTrace {
public:
    explicit VLTrace(std::string tag);
    ~VLTrace();
    VLTrace(const VLTrace&) = delete;
    VLTrace& operator=(const VLTrace&) = delete;

private:
    std::string tag_;
};

#define VL_TAG VLDebug::traceTag(__FILE__, __func__, __LINE__)
#define VL_TRACE() const VLTrace traceScope(VL_TAG)
