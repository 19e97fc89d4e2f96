/*
 * Looks up the notification's parts by the names in its params, then fills them whenever a kit is
 * set. The cover and the text are required, the kit's card is optional.
 */
#include "Components/Lessons/KRVNotificationComponent.h"

#include "Components/VLKitComponent.h"
#include "ui/Loader.h"

void KRVNotificationComponent::onConstruct() {
    VLNotificationComponent::onConstruct();
    const auto& names = params<KRVNotificationParams>();
    cover_ = findChild<ui::Component>(names.coverName);
    text_ = findChild(names.notificationTextName);
    with(names.kitCardName, kitCard_);
}

void KRVNotificationComponent::setNotificationWithKit(VLKit* kit, const std::string& coverUrl,
                                                      const std::string& text) {
    VLNotificationComponent::setNotificationWithKit(kit, coverUrl, text);
    text_->setText(text);
    VLFairyUtils::findChild<ui::Loader>(cover_, "loader")->setUrl(coverUrl);
    // Takes the kit from `getKit()` and not from the argument, so the base call has to come first.
    if (kitCard_)
        kitCard_->setKit(getKit());
}
