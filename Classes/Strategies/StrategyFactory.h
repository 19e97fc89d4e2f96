#pragma once

#include "Strategies/BaseStrategy.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pads {

/// Keeps exactly one implementation of every strategy type alive, chosen by remote config.
class StrategyFactory {
public:
    template <class Strategy>
    void registerStrategy() {
        Type& type = findOrAddType(Strategy::typeName(), Strategy::defaultImplementationName());
        type.creators[Strategy::implementationName()] = [] { return std::make_unique<Strategy>(); };
    }

    /// Replaces every live strategy. A value that names no implementation of its own type selects
    /// the type's default.
    void configure();

private:
    struct Type {
        std::string name;
        std::string defaultImplementation;
        std::map<std::string, std::function<std::unique_ptr<BaseStrategy>()>> creators;
    };

    Type& findOrAddType(const std::string& name, const std::string& defaultImplementation);

    std::vector<Type> types_;
    std::vector<std::unique_ptr<BaseStrategy>> active_;
};

} // namespace pads
