/*
 * Replaces the C library's `rename` for the whole program, and ends a forked child when it renames
 * onto a chosen path. The parent recognises that end by a special exit status. In the parent the
 * target stays null, so its renames pass straight through.
 */
#include "support/CrashAtRename.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int CrashStatus = 86;

/// Set only in the child.
const char* crashOnto = nullptr;
bool crashAfterRename = false;

} // namespace

// Every rename of a program that calls `crashAtRename` passes here, the standard library's included.
extern "C" int rename(const char* from, const char* to) noexcept {
    // RTLD_NEXT finds the definition after this one; a plain lookup could find this function again
    // and recurse.
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    // Compares the text of the paths, so `onto` must be spelled exactly as the caller of `rename`
    // spells it.
    const bool due = crashOnto && std::strcmp(crashOnto, to) == 0;
    if (due && !crashAfterRename)
        _exit(CrashStatus);
    const int result = real(from, to);
    if (due)
        _exit(CrashStatus);
    return result;
}

namespace test {

void crashAtRename(const std::string& onto, bool afterRename, const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        crashOnto = onto.c_str();
        crashAfterRename = afterRename;
        try {
            body();
        } catch (const std::exception& exception) {
            ADD_FAILURE() << exception.what();
        }
        std::fflush(nullptr);
        // Reached when no matching rename came; the status differs from `CrashStatus`, so the
        // parent fails the test.
        _exit(EXIT_FAILURE);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == CrashStatus) << "the process did not end at the rename";
}

} // namespace test
