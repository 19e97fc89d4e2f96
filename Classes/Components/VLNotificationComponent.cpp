/*
 * Shows a kit's music and author names on a card with one open button and two close buttons. All
 * three buttons end in `close`, which hands the card to the `onClose` callback.
 */
#include "Components/VLNotificationComponent.h"

#include "Models/VLKit.h"

void VLNotificationComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    const auto& names = params<VLNotificationParams>();
    title_ = findChild(names.titleFieldName);
    subtitle_ = findChild(names.subtitleFieldName);

    findChild(names.openButtonName)->addClickListener([this, onOpenKit = names.onOpenKit](ui::EventContext&) {
        // Keeps the card alive for `close` in case `onOpenKit` removes it. Without a kit the
        // button only closes.
        const engine::RefPtr<VLNotificationComponent> self(this);
        if (kit_ && onOpenKit)
            onOpenKit(kit_);
        close();
    });
    for (const std::string& name : {names.closeButtonName, names.secondCloseButtonName})
        findChild(name)->addClickListener([this](ui::EventContext&) { close(); });
}

// Needs `onConstruct` to have run, since the text fields are used unchecked.
void VLNotificationComponent::setNotificationWithKit(VLKit* kit, const std::string&, const std::string&) {
    kit_ = kit;
    title_->setText(kit ? kit->getMusicName() : "");
    subtitle_->setText(kit ? kit->getAuthorName() : "");
}

void VLNotificationComponent::close() {
    if (const auto onClose = params<VLNotificationParams>().onClose)
        onClose(this);
}
