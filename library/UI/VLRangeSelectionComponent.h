#pragma once

#include "UI/VLPinchableComponent.h"
#include "engine/Color.h"

class VLWaveform;

/// Two handles over a waveform that choose a start and an end, as fractions of the component's width. Beside the
/// handles it reports drags and pinches.
class VLRangeSelectionComponent : public VLPinchableComponent {
public:
    struct SelectionInfo {
        float start;
        float end;
        float size;
    };
    using ChangeCallback = std::function<void(SelectionInfo)>;

    float getStartValue() const;
    float getEndValue() const;
    float getSelectionSize() const { return getEndValue() - getStartValue(); }
    /// Both notify. The range is held within 0 to 1.
    void setRangePosition(float start, float end);
    void resetSize() { setRangePosition(0, 1); }

    /// Has drags scroll, and pinches zoom, whichever waveform the owner keeps in `waveform` at the time.
    void steer(const engine::RefPtr<VLWaveform>& waveform);

    /// Of the area between the handles.
    void setColor(const engine::Color4F& color);
    engine::Color4F getColor() const;

    const ChangeCallback& getChangeSelectionCallback() const { return onChange_; }
    void setChangeSelectionCallback(ChangeCallback callback) { onChange_ = std::move(callback); }

protected:
    void onConstruct() override;

private:
    void makeDraggable(ui::Object* handle);
    void handleMovement(ui::Object* handle, float dx);
    void notifyChange();

    ChangeCallback onChange_;
    ui::Object* rightHandle_ = nullptr;
    ui::Object* leftHandle_ = nullptr;
    ui::Object* selectionArea_ = nullptr;
    /// From a handle's outer edge to the line that it marks.
    float handleOffset_ = 0;
};
