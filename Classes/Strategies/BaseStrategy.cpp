/*
 * Brackets a scope in the log; the constructor reads the members because its parameters are moved
 * from.
 */
#include "Strategies/BaseStrategy.h"

StrategyTrace::StrategyTrace(std::string tag, std::string name) : tag_(std::move(tag)), name_(std::move(name)) {
    VLDebug::verb(tag_, name_ + " - BEGIN", true);
}

StrategyTrace::~StrategyTrace() {
    VLDebug::verb(tag_, name_ + " - END", true);
}
