#pragma once

#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"

/// A showtime lesson: after an opening the music waits for the first press and for no other, and a step that is not
/// pressed in time is missed.
class VLLessonShowtimeRuntime : public VLLessonInteractiveRuntime {
public:
    explicit VLLessonShowtimeRuntime(VLLessonController& controller);

    float update(float frameTime) override;
    void restart() override;
    void dispose() override;

protected:
    void onStepPressed(const VLLessonStepPressInfo& press, VLLessonInteraction& interaction) override;

private:
    float findMissTime(int groupIndex) const;
    void miss(int step);
    void addShowtimeAnimation(int index, const std::string& transitionName);
    void setHeaderShowtimeValue(int value);

    engine::RefPtr<ui::Component> transitionComponent_;
};
