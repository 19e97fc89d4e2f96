#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& message)>;

/// Reports a fault that the platform layers survive, such as an unreadable image. Any thread.
void logWarning(const std::string& message);
/// Where warnings go; nowhere until this is called. The sink is called on the thread that warns.
void setLogSink(LogSink sink);

} // namespace engine
