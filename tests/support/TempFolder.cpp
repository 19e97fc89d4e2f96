/*
 * Makes a uniquely named folder, writes files below it, and deletes the tree at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace test {

TempFolder::TempFolder() : root_(fs::temp_directory_path() / "korvo-test-XXXXXX") {
    // mkdtemp writes the real name over the X's in root_ itself, which path() then builds on.
    if (!mkdtemp(root_.data()))
        throw std::runtime_error("cannot create " + root_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    // Flushed before the test, so that a failed write shows.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

} // namespace test
