/*
 * Places a text bubble beside a target and switches it between shown, hiding and hidden pages. The
 * highlight calls end in aim, which stores the target and offset, places the bubble once and, when
 * tracking, repeats the placement on every scheduler update. Showing is a wish: while the master
 * is shown the bubble gives way, and the tracked update brings it back once the master is gone.
 */
#include "UI/VLPopUpComponent.h"

#include "Fairy/VLFairyUtils.h"
#include "Fairy/VLTransform.h"
#include "Misc/VLLocalization.h"
#include "engine/Scheduler.h"
#include "engine/Utf8.h"
#include "ui/Controller.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/Text.h"

namespace {

constexpr std::size_t MaxLettersPerLine = 24;
constexpr float TextMargin = 48;
/// What must be free above the target, beyond the bubble's own height, for the bubble to go there.
constexpr float Headroom = 64;
/// Between the bubble's box and a target on its right; the right arrow reaches a little way into it.
constexpr float SideGap = 12;

/// The pages of the controller "anchor".
enum Anchor { Above, Below, Left };

bool isWrittenWithoutSpaces(const std::string& language) {
    return language == "zh" || language == "th" || language == "ja";
}

} // namespace

VLPopUpComponent::~VLPopUpComponent() {
    // The scheduled callback holds a bare `this`, so it must not outlive the bubble.
    stopTracking();
}

void VLPopUpComponent::onConstruct() {
    ui::Component::onConstruct();
    title_ = VLFairyUtils::findChild<ui::Text>(this, "title");
    arrowTop_ = VLFairyUtils::findChild<ui::Image>(this, "arrowTop");
    arrowBottom_ = VLFairyUtils::findChild<ui::Image>(this, "arrowBottom");
    arrowRight_ = VLFairyUtils::findChild<ui::Image>(this, "arrowRight", false);
    modal_ = getController("modal");
    addClickListener([this](ui::EventContext&) { onClick_.invoke(); });
}

void VLPopUpComponent::setText(const std::string& text) {
    // A package may give the bubble its text before it is constructed.
    if (!title_)
        return ui::Component::setText(text);
    const bool breakAnywhere = isWrittenWithoutSpaces(VLLocalization::shared()->getCurrentLanguage());
    title_->setText(sanitizeMaxLettersPerLine(text, MaxLettersPerLine, breakAnywhere));
    // The title has its new size only after its text is set. The bubble is not placed anew here:
    // tracking does that on the next update.
    setSize(title_->getWidth() + TextMargin, title_->getHeight() + TextMargin);
}

std::string VLPopUpComponent::sanitizeMaxLettersPerLine(const std::string& text, std::size_t maxLetters,
                                                        bool breakAnywhere) {
    std::u32string wrapped;
    std::size_t onLine = 0;
    for (const char32_t letter : engine::utf8::decodeLossy(text)) {
        // With a limit of 24, a line breaks at the first space after 25 or more letters, so a long
        // word stays whole; when breaking anywhere, the 26th letter starts a new line.
        if (onLine > maxLetters && (breakAnywhere || letter == U' ')) {
            wrapped += U'\n';
            onLine = 0;
            if (!breakAnywhere)
                continue;
        }
        wrapped += letter;
        ++onLine;
    }
    return engine::utf8::encode(wrapped);
}

void VLPopUpComponent::highlight(ui::Object* target, bool track, float offsetY, float offsetX, bool show) {
    aim(target, {offsetX, offsetY}, false, track, show);
}

void VLPopUpComponent::highlightHorizontallyCentered(ui::Object* target, bool track, float offsetY, bool show) {
    // updatePosition takes off half the bubble's width, so adding half the target's width puts
    // middle over middle.
    highlight(target, track, offsetY, target ? target->getWidth() / 2 : 0, show);
}

void VLPopUpComponent::highlightFromTheLeft(ui::Object* target, bool track, bool show) {
    aim(target, {target ? target->getWidth() / 2 : 0, 0}, true, track, show);
}

void VLPopUpComponent::aim(ui::Object* target, engine::Vec2 offset, bool fromTheLeft, bool track, bool show) {
    target_ = target;
    offset_ = offset;
    fromTheLeft_ = fromTheLeft;
    stopTracking();
    updatePosition();
    if (track)
        engine::Scheduler::shared()->scheduleUpdate(this, [this](float) { follow(); });
    if (show)
        this->show();
}

void VLPopUpComponent::stopTracking() {
    engine::Scheduler::shared()->unscheduleUpdate(this);
}

void VLPopUpComponent::follow() {
    if (master_ && isShown() && !canShow())
        selectPage(Page::Hiding);
    else if (master_ && wantShown_ && canShow())
        selectPage(Page::Shown);
    updatePosition();
}

void VLPopUpComponent::updatePosition() {
    if (!target_ || !getParent())
        return;
    const engine::Vec2 target = VLTransform::getPositionRelativeTo(target_, getParent());
    if (fromTheLeft_ && placeLeftOf(target))
        return;
    // A bubble 100 high goes above a target at y 164 or more, and below one at y 150.
    const bool below = target.y < getHeight() + Headroom;
    VLFairyUtils::setControllerIndex(this, "anchor", below ? Below : Above);

    const float wantedX = target.x + offset_.x - getWidth() / 2;
    // Negative for a bubble wider than the screen, which rules out std::clamp for the next step,
    // as its bounds must be in order.
    const float rightmostX = ui::Screen::getSize().width - getWidth();
    const float x = wantedX > rightmostX ? rightmostX : std::max(wantedX, 0.0f);
    // The arrows move by what the clamping took: with the bubble wanted at 650 but held at 600,
    // they sit 50 right of the middle and still point at the aim.
    for (ui::Object* arrow : {arrowTop_, arrowBottom_})
        arrow->setX((getWidth() - arrowTop_->getWidth()) / 2 + wantedX - x);
    setPosition(x, target.y + offset_.y + (below ? target_->getHeight() : -getHeight()));
}

bool VLPopUpComponent::placeLeftOf(engine::Vec2 target) {
    // For a bubble 200 wide, a target at x 250 gives 38 and fits, while one at 200 gives -12 and
    // falls back to above or below.
    const float x = target.x - getWidth() - SideGap;
    if (!arrowRight_ || x < 0)
        return false;
    VLFairyUtils::setControllerIndex(this, "anchor", Left);
    setPosition(x, target.y + (target_->getHeight() - getHeight()) / 2);
    return true;
}

void VLPopUpComponent::show() {
    // Kept even when the master is in the way, for follow to act on; without tracking, the bubble
    // waits for another show.
    wantShown_ = true;
    if (canShow())
        selectPage(Page::Shown);
}

void VLPopUpComponent::hide() {
    wantShown_ = false;
    selectPage(Page::Hiding);
}

void VLPopUpComponent::hideImmediately() {
    selectPage(Page::Hidden);
}

void VLPopUpComponent::hideOnClick() {
    onClick_.addInvokeOnce([this] { hide(); });
}

bool VLPopUpComponent::isShown() const {
    // Without the controller "modal" the bubble never counts as shown.
    return modal_ && modal_->getSelectedIndex() == static_cast<int>(Page::Shown);
}

bool VLPopUpComponent::canShow() const {
    return !master_ || !master_->isShown();
}

void VLPopUpComponent::selectPage(Page page) {
    if (forceOpaqueness_)
        setOpaque(page == Page::Shown);
    if (modal_)
        modal_->setSelectedIndex(static_cast<int>(page));
}
