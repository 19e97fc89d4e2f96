#pragma once

#include "ui/Button.h"

#include <optional>
#include <string>

/// The record button, which shows the running time of a recording.
class VLRecordButtonComponent : public ui::Button {
public:
    /// `timeTextName` is the child that shows the time.
    explicit VLRecordButtonComponent(std::string timeTextName);

    /// Starts the time at zero, or puts back the text that the time replaced.
    void showRecording(bool recording);
    /// Shows `seconds` as "02:05". Does nothing while the time text is hidden.
    void updateTimeTrack(float seconds);

protected:
    void onConstruct() override;

private:
    std::string timeTextName_;
    ui::Object* timeText_ = nullptr;
    std::optional<std::string> idleText_;
};
