#pragma once

#include "Misc/VLEventBus.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
