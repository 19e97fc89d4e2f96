#pragma once

#include "Migrations/VLMigration.h"

#include <string>

/// Moves the older app's recordings into the recordings folder and describes them. One whose name is taken there stays
/// behind. The app manager's recordings flag is set only when none had to.
class VLRecordingsMigration : public VLMigration {
public:
    void execute(const std::function<void()>& done) override;

    virtual std::string getNativeRecordingsDirectory() const { return "/sdcard/Korvo/Recordings"; }

private:
    static bool moveRecording(const std::string& name, const std::string& source);
};
