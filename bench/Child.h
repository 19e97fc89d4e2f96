#pragma once

#include "Measure.h"

#include <sys/types.h>

namespace bench {

/// A measurement in a process of its own, since a process can start the app only once. The parent starts no thread.
class Child {
public:
    /// Starts `measure` at once.
    explicit Child(const std::function<Samples()>& measure);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    /// Ends the process when nobody has waited for it.
    ~Child();

    /// Waits for what `measure` returned. Throws when it threw, crashed or hung.
    Samples result();

private:
    pid_t process_ = 0;
    int answers_ = -1;
};

} // namespace bench
