#pragma once

#include "support/App.h"

#include <vector>

namespace test {

/// One kind of thing that the app stores, as an endless series of changes, numbered from 0.
struct Save {
    const char* name;
    /// What leads up to the change; may be null.
    void (*prepare)(App& app, int number);
    /// Returns when the app is done with the change. A failed write must not stop it.
    void (*change)(App& app, int number);
    /// Whether the app, just started, holds exactly what the first `count` changes leave.
    bool (*holds)(App& app, int count);
};

const std::vector<Save>& saves();

} // namespace test
