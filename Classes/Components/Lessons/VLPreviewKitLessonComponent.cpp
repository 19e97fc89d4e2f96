/*
 * Turns a tap on the cover into a call of the play handler with the kit that setKit() stored last.
 * Without a handler or a kit, the tap starts nothing.
 */
#include "Components/Lessons/VLPreviewKitLessonComponent.h"

#include "Models/KRVKit.h"
#include "ui/EventContext.h"
#include "ui/Loader.h"

void VLPreviewKitLessonComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    addClickListener([this](ui::EventContext& context) {
        if (stopsClicks_)
            context.stopPropagation();
        // Copied: playing renders the cell again, which replaces the handler.
        if (const PlayHandler play = onPlay_; play && kit_)
            play(kit_);
    });
}

void VLPreviewKitLessonComponent::setKit(KRVKit* kit) {
    kit_ = kit;
    setImage(kit->getImageUrl());
    // Page 0 stands for an unlocked kit and page 1 for a locked one.
    setControllerIndex("downloadedIcon", kit->isUnlocked() ? 0 : 1);
}

void VLPreviewKitLessonComponent::setImage(const std::string& url) {
    if (auto* thumb = findChild<ui::Loader>("thumb", false))
        thumb->setUrl(url);
}
