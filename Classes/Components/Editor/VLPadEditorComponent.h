#pragma once

#include "Components/Editor/EditorCommon.h"
#include "Fairy/VLFairyComponent.h"

namespace ui {
class Button;
}
class VLKitEditorPad;
class VLKitEditorPadComponent;

struct VLPadEditorComponentParams : VLFairyComponentParams {
    editor::ColorTable colors = editor::PadColors;
};

/// The settings of one pad: its choke group, volume, pitch and colour.
class VLPadEditorComponent : public VLFairyComponent {
public:
    using Handler = std::function<void(VLKitEditorPad*)>;

    /// The cell must have a pad.
    void setPadComponent(VLKitEditorPadComponent* cell);
    void updateComponent();
    void updateColors();
    void savePadChanges();
    /// With one decimal.
    static std::string formatValue(float value);

    /// While it is on, the next cell that is chosen gets a copy of the pad.
    ui::Button* getCloneToggle() const { return cloneToggle_; }
    bool isCloning() const;
    void setIsCloning(bool cloning);

    /// Runs after every edit, and after the other two.
    void setPadChangedHandler(Handler handler) { onPadChanged_ = std::move(handler); }
    void setPitchChangedHandler(Handler handler) { onPitchChanged_ = std::move(handler); }
    void setVolumeChangedHandler(Handler handler) { onVolumeChanged_ = std::move(handler); }

protected:
    void onConstruct() override;

private:
    template <typename Value>
    void linkStepper(const char* minusName, const char* plusName, Value& value, Value step, Value least, Value most);
    /// Null when there is nothing to edit.
    VLKitEditorPad* getPad() const;
    void chooseColor(VLPad::Color color);

    VLKitEditorPadComponent* cell_ = nullptr;
    int group_ = 1;
    float volume_ = 1;
    float semitones_ = 0;
    VLPad::Color color_ = VLPad::Color::None;
    ui::List* colorList_ = nullptr;
    ui::Button* cloneToggle_ = nullptr;
    Handler onPadChanged_;
    Handler onPitchChanged_;
    Handler onVolumeChanged_;
};
