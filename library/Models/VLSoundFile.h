#pragma once

#include "Models/VLDeviceSound.h"

/// A saved recording. Its date and duration are the texts shown to the user.
class VLSoundFile : public VLDeviceSound {
public:
    const std::string& getDate() const { return date_; }
    void setDate(const std::string& date) { date_ = date; }

    const std::string& getDuration() const { return duration_; }
    void setDuration(const std::string& duration) { duration_ = duration; }

private:
    std::string date_;
    std::string duration_;
};
