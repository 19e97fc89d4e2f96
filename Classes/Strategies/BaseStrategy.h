#pragma once

#include "Misc/VLDebug.h"
#include "Misc/VLEventBus.h"

#include <string>

/// Logs its name with " - BEGIN" when made, and with " - END" when it dies.
class StrategyTrace {
public:
    StrategyTrace(std::string tag, std::string name);
    ~StrategyTrace();
    StrategyTrace(const StrategyTrace&) = delete;
    StrategyTrace& operator=(const StrategyTrace&) = delete;

private:
    std::string tag_;
    std::string name_;
};

#define STRATEGY_TRACE(name) const StrategyTrace strategyTrace(VL_TAG, name)

/// One way of answering one moment. It subscribes in its constructor, and may be replaced at any
/// time, so the callbacks that it hands out never refer to it.
///
/// A strategy type has the static `typeName()`, which is its remote-config key, and
/// `defaultImplementationName()`. An implementation derives from one type and has the static
/// `implementationName()`, which is the remote-config value that selects it.
class BaseStrategy {
public:
    virtual ~BaseStrategy() = default;

protected:
    VLEventTokens tokens_;
};
