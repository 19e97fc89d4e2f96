#pragma once

#include <functional>
#include <string>

namespace test {

/// Runs `body` in a process of its own, which ends at once, as a killed one does, just before (or, with `afterRename`,
/// just after) a file is renamed onto `onto`. Fails the test when it ends otherwise.
void crashAtRename(const std::string& onto, bool afterRename, const std::function<void()>& body);

} // namespace test
