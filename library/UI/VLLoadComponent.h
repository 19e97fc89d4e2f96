#pragma once

#include "Fairy/VLFairyComponent.h"

namespace ui {
class ProgressBar;
}

/// The overlay that covers the screen during a wait. The static operations share one instance and do not nest.
class VLLoadComponent : public VLFairyComponent {
public:
    /// Over the running scene; does nothing when that is no `VLBaseScene`.
    static void show();
    static void hide();
    /// Whether the shared overlay covers a scene.
    static bool isUp();

    void playLoad();
    void hideLoad();
    /// The overlay shows no progress, so the value is ignored.
    void setProgress(float) {}

protected:
    void onConstruct() override;

private:
    ui::ProgressBar* loadBar_ = nullptr;
};
