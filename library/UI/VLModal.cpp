/*
 * Keeps a shown flag and a controller page in step for a full-screen modal; clicks on the
 * background, close buttons and action buttons end in the virtual hide.
 */
#include "UI/VLModal.h"

#include "Fairy/VLFairyUtils.h"
#include "ui/Controller.h"

VLModal* VLModal::create(const std::string& shownController) {
    auto* modal = engine::create<VLModal>();
    modal->setShownController(shownController);
    return modal;
}

void VLModal::onConstruct() {
    ui::Component::onConstruct();
    shownController_ = getController(shownControllerName_);
    closeButton("backgroundOpacity");
}

void VLModal::show() {
    VLFairyUtils::fillParent(this);
    shown_ = true;
    trySetController(1);
}

void VLModal::hide() {
    shown_ = false;
    trySetController(0);
}

void VLModal::trySetController(int index) {
    // Without the controller, hide changes only the flag.
    if (shownController_)
        shownController_->setSelectedIndex(index);
}

void VLModal::closeButton(const std::string& path) {
    if (ui::Object* child = VLFairyUtils::findChild(this, path, false))
        child->addClickListener([this](ui::EventContext&) { hide(); });
}

void VLModal::action(const std::string& path, std::function<void()> callback) {
    VLFairyUtils::findChild(this, path)->addClickListener([this, callback = std::move(callback)](ui::EventContext&) {
        // The callback may drop the last other reference to the modal, which must outlive the call
        // to hide.
        const engine::RefPtr<VLModal> self(this);
        callback();
        hide();
    });
}
