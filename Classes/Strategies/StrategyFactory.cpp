/*
 * Looks up one creator for each registered type by its remote config value, then by its default
 * name, and keeps the resulting objects in active_.
 */
#include "Strategies/StrategyFactory.h"

#include "RemoteConfig/VLRemoteConfig.h"

namespace pads {

void StrategyFactory::configure() {
    // The old strategies are destroyed before new ones are built, so two generations never listen
    // side by side.
    active_.clear();
    for (const Type& type : types_) {
        auto creator = type.creators.find(VLRemoteConfig::shared()->getString(type.name, ""));
        if (creator == type.creators.end())
            creator = type.creators.find(type.defaultImplementation);
        if (creator != type.creators.end())
            active_.push_back(creator->second());
    }
}

// The first registration of a type fixes its default. The returned reference is only good until
// another type is added, since the vector may then move its elements.
StrategyFactory::Type& StrategyFactory::findOrAddType(const std::string& name,
                                                      const std::string& defaultImplementation) {
    for (Type& type : types_) {
        if (type.name == name)
            return type;
    }
    return types_.emplace_back(Type{name, defaultImplementation, {}});
}

} // namespace pads
