/*
 * Finds the child whose colour the button offers, and gives the button the press effect.
 */
#include "Components/Editor/VLColorButton.h"

#include "Components/Editor/EditorCommon.h"
#include "Fairy/VLFairyUtils.h"

void VLColorButton::onConstruct() {
    ui::Button::onConstruct();
    swatch_ = VLFairyUtils::findChild(this, "n23");
    VLFairyUtils::addDownEffect(this, editor::PressedScale);
}
