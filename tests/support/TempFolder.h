#pragma once

#include <string>

namespace test {

/// A new, empty folder that is removed with all it holds when this dies.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The absolute path of `name` in it.
    std::string path(const std::string& name = {}) const { return root_ + "/" + name; }

    /// Creates the file's folder too. Returns its absolute path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string root_;
};

} // namespace test
