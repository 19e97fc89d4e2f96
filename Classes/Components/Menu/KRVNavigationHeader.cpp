/*
 * Maps title and trailing modes to controller pages, and keeps the header's text in the title of
 * its back button.
 */
#include "Components/Menu/KRVNavigationHeader.h"

#include "Fairy/VLFairyUtils.h"
#include "Scene/VLBaseScene.h"

namespace {

constexpr const char* TitlePath = "btnNavBack.title";

} // namespace

void KRVNavigationHeader::setTitleMode(TitleMode mode) {
    VLFairyUtils::setControllerIndex(this, "title", mode);
}

void KRVNavigationHeader::setTrailingMode(int mode) {
    // Each button is tested by its own bit. Mode 10 is Search + Edit (2 + 8), which turns on
    // "search" and "edit" and turns off "infoSchool"; NoButton is 1 and matches none of them.
    VLFairyUtils::setControllerIndex(this, "search", testSelected(mode, Search));
    VLFairyUtils::setControllerIndex(this, "infoSchool", testSelected(mode, InfoSchool));
    VLFairyUtils::setControllerIndex(this, "edit", testSelected(mode, Edit));
}

const std::string& KRVNavigationHeader::getText() const {
    const ui::Object* title = getChildByPath(TitlePath);
    // Reading falls back to the component's own text when the title is missing, whereas setText()
    // throws.
    return title ? title->getText() : ui::Component::getText();
}

void KRVNavigationHeader::setText(const std::string& text) {
    VLFairyUtils::findChild(this, TitlePath)->setText(text);
}

ui::Component* KRVNavigationHeader::getSearchButton() const {
    return dynamic_cast<ui::Component*>(getChild("btnSearch"));
}

void KRVNavigationHeader::closeOnClickTitle() {
    ui::Object* back = getChild("btnNavBack");
    if (!back)
        return;
    back->addClickListener([](ui::EventContext&) {
        // Through the scene's guard: a second click in the same frame would pop the scene beneath as well.
        if (VLBaseScene* scene = VLBaseScene::running())
            scene->closeScene();
    });
}
