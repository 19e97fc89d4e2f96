#pragma once

#include "engine/Ref.h"

#include <string>

/// A sound file with the name under which it is shown.
class VLDeviceSound : public engine::Ref {
public:
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    const std::string& getFilePath() const { return filePath_; }
    void setFilePath(const std::string& path) { filePath_ = path; }

private:
    std::string name_;
    std::string filePath_;
};
