#pragma once

#include "Models/VLPadSkin.h"

#include <string>
#include <vector>

namespace ui {
class Object;
}

class VLPadComponent;

struct VLSkinManagerParams {
    std::string defaultSkinName;
    VLPadSkinList skins;
};

/// Knows the pad skins and which one is selected, and puts a skin on pad cells. Engine thread only.
class VLSkinManager {
public:
    /// The user-data key under which the skin chooser stores the chosen skin's name.
    static constexpr const char* SelectedSkinKey = "selected_skin";

    /// Registers the skins, and selects the stored one or else the default. Always true.
    bool init(VLSkinManagerParams params);

    /// Registers one more skin, unless its name is taken. It is selected when it is the stored one.
    void addSkin(VLPadSkin* skin);

    /// The first skin of that name, or null.
    VLPadSkin* getSkin(const std::string& name) const;
    const VLPadSkinList& getSkins() const { return params_.skins; }
    const std::string& getDefaultSkinName() const { return params_.defaultSkinName; }

    VLPadSkin* getSelectedSkin() const { return selectedSkin_; }
    /// Sets the skin's selected flag. Leaves the previous skin's flag and the user data alone.
    void setSelectedSkin(VLPadSkin* skin);

    /// Gives every pad cell a new component of `skin`. A cell keeps its look when none can be made.
    void replacePadSkins(const std::vector<engine::RefPtr<VLPadComponent>>& pads, VLPadSkin* skin);

    /// An autoreleased pad for the tutorial display, or null.
    ui::Object* createTutorialPoolPad();

private:
    VLSkinManagerParams params_;
    engine::RefPtr<VLPadSkin> selectedSkin_;
};
