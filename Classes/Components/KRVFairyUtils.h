#pragma once

namespace ui {
class Component;
}
class VLPopUpComponent;

struct KRVFairyUtils {
    /// The play screen's hint bubble, hidden and autoreleased; added to `parent` when one is given.
    static VLPopUpComponent* createPopUp(ui::Component* parent = nullptr);
};
