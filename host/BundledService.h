#pragma once

#include <filesystem>
#include <memory>

namespace service {
class Service;
}

/// The web service inside the app's own process, over the songs that come with it.
///
/// It takes any free port, so a second copy of the app or a stranger on the port is no obstacle. The URLs in its
/// catalogue, which the app stores, begin with a fixed name that the engine resolves to the port of this run.
class BundledService {
public:
    /// Starts the service and points the settings at it, so load them first. Throws `std::runtime_error`.
    BundledService(const std::filesystem::path& contentFolder, const std::filesystem::path& stateFolder);
    ~BundledService();

private:
    std::unique_ptr<service::Service> service_;
};
