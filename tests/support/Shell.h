#pragma once

#include <string>

namespace test {

struct ShellResult {
    int status;
    /// Standard output and standard error.
    std::string output;
};

/// Runs a command line, to check our files with other people's programs.
ShellResult shell(const std::string& command);

} // namespace test
