#pragma once

#include <functional>

/// A one-off step that carries what the older app stored into this app's layout. Running it again does no harm.
/// Engine thread only, once the app manager is initialized.
class VLMigration {
public:
    virtual ~VLMigration() = default;

    /// Calls `done` when everything that could be moved has been. A file that could not stays where it was.
    virtual void execute(const std::function<void()>& done) = 0;
};
