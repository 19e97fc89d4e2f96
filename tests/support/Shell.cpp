/*
 * Runs a command line through popen and gathers what it prints, up to end of file, before it takes
 * the exit status.
 */
#include "support/Shell.h"

#include <sys/wait.h>

#include <cstdio>

namespace test {

ShellResult shell(const std::string& command) {
    // The redirection is made in the shell itself, so the commands after it inherit it.
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    const int status = pclose(pipe);
    // -1 stands for an end that was no ordinary exit, such as a signal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace test
